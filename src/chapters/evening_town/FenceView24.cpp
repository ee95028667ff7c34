/*
 * Draws the fence from progress and plays the bus's departure as seen from here. init wires the
 * box, the gate and the mop's spot. When loadLayer finds the mop tip used and the bus not yet
 * gone, it calls depart, which fades the bus out and lets the scene's fade call close to push the
 * bus stop. The departure is not recorded here: BusStation23 does that in its own loadLayer.
 */
#include "chapters/evening_town/FenceView24.h"

#include "app/NativeLauncher.h"
#include "chapters/evening_town/BlueBox24.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/FenceBottom24.h"
#include "chapters/evening_town/FenceCenter24.h"
#include "chapters/evening_town/Mop24.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

FenceView24* FenceView24::create() { return engine::finishCreate(new FenceView24()); }

bool FenceView24::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{clean, "clean"},
                         {fence1, "fence1"},
                         {bus, "bus"},
                         {ice, "ice"},
                         {fence, "fence"},
                         {box, "box"},
                         {cleanTouch, "clean_touch"},
                         {flower, "flower"}}))
        return false;
    setNextLayerEvent(box, [] { return BlueBox24::create(); });
    engine::ui::Widget* mopPicture = clean;
    // Decided by the mop's picture as drawn at the tap.
    setNextLayerEvent(cleanTouch, [mopPicture]() -> ObjectLayer* {
        // loadLayer hides the picture as soon as the mop tip is used, so the spot changes its
        // target then, before the bus has left.
        if (mopPicture->isVisible()) return Mop24::create();
        return FenceBottom24::create();
    });
    setNextLayerEvent(fence, [] { return FenceCenter24::create(); });
    // A move relative to the present position, so it belongs in init: in loadLayer each redraw
    // would lower the picture by another 50.
    if (NativeLauncher::isTablet()) front()->setPositionY(front()->getPositionY() - TABLET_DROP);
    endCloseUp();
    return true;
}

void FenceView24::loadLayer() {
    const bool busLeft = ProgressManager::isComplete(ConditionIds::EVENING_BUS_LEFT);
    const bool mopUsed = ProgressManager::isUsed(ItemIds::MOP_TIP);
    fence->setVisible(busLeft);
    box->setVisible(busLeft);
    // Hidden by opacity because depart fades the same value; with visibility, the fade and the
    // redraw would not agree on one state.
    bus->setOpacity(busLeft ? 0 : 255);
    fence1->setVisible(!ProgressManager::isUsed(ItemIds::EVENING_NIPPER));
    clean->setVisible(!mopUsed);
    ice->setVisible(!mopUsed);
    flower->setVisible(!ProgressManager::isGot(ItemIds::FENCE_FLOWER));
    if (mopUsed && !busLeft) depart();
}

void FenceView24::depart() {
    if (departing) return;
    departing = true;
    FenceView24* self = this;
    // Wait, fade and rest add up to 3 + 1 + 1 = 5 s before the black fade starts.
    bus->runAction(engine::Sequence::create(
        engine::DelayTime::create(BUS_WAIT), engine::FadeOut::create(BUS_FADE), engine::DelayTime::create(BUS_REST),
        engine::CallFunc::create([self] {
            // The fade is the scene's: it holds the fence until its callback on the black screen.
            engine::RefPtr<FenceView24> held(self);
            SceneManager::getInstance()->fade([held] {
                // Cleared before the layer check, so a departure that ends with another layer on
                // top can start again at a later redraw.
                held->departing = false;
                GameScene* game = FrameworkCommon::runningGameScene();
                if (game && game->getCurrentObjectLayer() == held.get()) held->close();
            });
        })));
}

void FenceView24::close() {
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game) return;
    // The new stop finds the mop tip used and the bus not yet left, so its loadLayer records the
    // departure and plays the rest of it.
    BusStation23* stop = BusStation23::create();
    if (stop) game->addObjectLayer(stop);
}
