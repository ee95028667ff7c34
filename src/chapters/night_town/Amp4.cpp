/*
 * Shows an item and a guitarist whose visibility depends on the effector game. The guitarist
 * pointer is kept for the destructor, which forgets the textures.
 */
#include "chapters/night_town/Amp4.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Amp4* Amp4::create() { return engine::finishCreate(new Amp4()); }

Amp4::~Amp4() {
    // The pointer is still null when init failed before finding the guitarist.
    if (guitarist) LayerDress::forgetTextures({guitarist, guitarist->getChildByName("obj")});
}

bool Amp4::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* item = frontWidget("item");
    guitarist = frontWidget("guitarist");
    if (!item || !guitarist || !frontWidget("guitarist/obj")) return false;
    guitarist->setVisible(ProgressManager::isComplete(ConditionIds::EFFECTOR_GAME_SOLVED));
    setItemEvent(ItemIds::CORKSCREW, item);
    endCloseUp();
    return true;
}
