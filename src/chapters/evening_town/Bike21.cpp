/*
 * Shows the parked bike and plays its departure once after the sign has been painted. loadLayer
 * derives what is visible from saved progress: using the red brush brings out the mark and the
 * flower, and the recorded ride takes the bike away. The touch area leads to BikeSign21, where the
 * brush is used.
 */
#include "chapters/evening_town/Bike21.h"

#include "chapters/evening_town/BikeSign21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Bike21* Bike21::create() { return engine::finishCreate(new Bike21()); }

Bike21::~Bike21() { LayerDress::forgetTexture(bike); }

bool Bike21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{flower, "flower"}, {touchWidget, "touch"}, {bike, "bike"}, {mark, "mark"}})) return false;
    setBonusGameItem(ItemIds::BIKE_FLOWER, flower);
    setNextLayerEvent(touchWidget, [] { return BikeSign21::create(); });
    endCloseUp();
    return true;
}

void Bike21::loadLayer() {
    using P = ProgressManager;
    const bool brushUsed = P::isUsed(ItemIds::EVENING_RED_BRUSH);
    // Read before the condition is recorded below, so the bike is still visible on the drawing
    // that starts its ride and has something to fade. Later drawings hide it here.
    bike->setVisible(!P::isComplete(ConditionIds::CYCLIST_RODE_AWAY));
    mark->setVisible(brushUsed);
    flower->setVisible(brushUsed && !P::isGot(ItemIds::BIKE_FLOWER));
    if (brushUsed && !P::isComplete(ConditionIds::CYCLIST_RODE_AWAY)) {
        // Recorded before the ride: leaving meanwhile shows the bike gone on the next visit.
        P::getInstance()->complateCondition(ConditionIds::CYCLIST_RODE_AWAY);
        engine::ui::Widget* leaving = bike;
        after(RIDE_DELAY, [leaving] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::BIKE, 1.0f);
            leaving->runAction(engine::FadeOut::create(RIDE_FADE));
        });
    }
}
