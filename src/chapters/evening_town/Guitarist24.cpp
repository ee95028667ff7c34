/*
 * Leads from the guitarist's picture to three close-ups: his chair, the music note and the
 * effector. init wires them once, whatever the progress. loadLayer then decides by the music note
 * alone whether the guitarist and his chair show.
 */
#include "chapters/evening_town/Guitarist24.h"

#include "chapters/evening_town/Effector24.h"
#include "chapters/evening_town/GuitarChair24.h"
#include "chapters/evening_town/MusicNote24.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

Guitarist24* Guitarist24::create() { return engine::finishCreate(new Guitarist24()); }

bool Guitarist24::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{flower, "flower"},
                         {effector, "effector"},
                         {guitarist, "guitarist"},
                         {chair, "chair"},
                         {music, "music"}}))
        return false;
    setNextLayerEvent(chair, [] { return GuitarChair24::create(); });
    setNextLayerEvent(music, [] { return MusicNote24::create(); });
    setNextLayerEvent(effector, [] { return Effector24::create(); });
    endCloseUp();
    return true;
}

void Guitarist24::loadLayer() {
    const bool handedOver = ProgressManager::isUsed(ItemIds::EVENING_MUSIC_NOTE);
    guitarist->setVisible(handedOver);
    chair->setVisible(handedOver);
    // The flower has no tap event here: it mirrors the collectible that GuitarChair24 offers, and
    // goes once that one is got.
    flower->setVisible(handedOver && !ProgressManager::isGot(ItemIds::GUITAR_CHAIR_FLOWER));
}
