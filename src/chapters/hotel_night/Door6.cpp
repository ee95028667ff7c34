/*
 * Shows the balcony door and decides from saved progress what a drawing or a tap does. loadLayer
 * sets the open-door picture's opacity and, on the first drawing after the unlock, runs the
 * opening, which ends in close(). tapDoor then reads that same opacity to choose between the
 * balcony and a knock, so the opacity is state as well as looks.
 */
#include "chapters/hotel_night/Door6.h"

#include "chapters/hotel_night/Balcony6.h"
#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Door6* Door6::create() { return engine::finishCreate(new Door6()); }

Door6::~Door6() {
    LayerDress::forgetTexture(open);
    LayerDress::forgetChildTexture(open, "obj_0");
    LayerDress::forgetChildTexture(open, "obj_1");
}

bool Door6::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchSpot, "touch"}, {open, "open"}})) return false;
    setWidgetEvent(touchSpot, [this] { tapDoor(); });
    endCloseUp();
    return true;
}

void Door6::loadLayer() {
    // Set before the condition below is completed: the first unlocked drawing therefore starts at
    // opacity 0, which gives the fade-in something to do.
    open->setOpacity(ProgressManager::isComplete(ConditionIds::BALCONY_DOOR_OPENED) ? 255 : 0);
    if (!ProgressManager::isComplete(ConditionIds::BALCONY_DOOR_UNLOCKED) ||
        ProgressManager::isComplete(ConditionIds::BALCONY_DOOR_OPENED))
        return;
    // Completed first, so that a second drawing never plays the opening again.
    ProgressManager::getInstance()->complateCondition(ConditionIds::BALCONY_DOOR_OPENED);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_OLD, 1.0f, OPEN_WAIT);
    // The picture waits 2.5 s, fades in for 2 s and calls close() at 4.5 s; with CLOSE_WAIT the
    // black fade is asked for about 6 s after the drawing.
    open->runAction(engine::Sequence::create(engine::DelayTime::create(OPEN_WAIT), engine::FadeIn::create(OPEN_FADE),
                                             engine::CallFunc::create([this] { close(); })));
}

void Door6::close() {
    // The reference travels through both callbacks, so the layer still exists when the fade
    // compares it with the top layer.
    engine::RefPtr<Door6> self(this);
    after(CLOSE_WAIT, [self] {
        SceneManager::getInstance()->fade([self] {
            if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayerIfTop(self.get());
        });
    });
}

void Door6::tapDoor() {
    // Full opacity means the door was drawn open or its fade-in has ended; a half-faded door does
    // not lead out yet.
    if (open->getOpacity() == 255) {
        showNextLayer(Balcony6::create());
    } else if (ProgressManager::isComplete(ConditionIds::BALCONY_DOOR_UNLOCKED)) {
        open->setVisible(true);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
    } else {
        // The spot is hidden for KNOCK_HIDE, so knocks come at least a second apart.
        touchSpot->setVisible(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::KNOCK, 1.0f);
        engine::ui::Widget* spot = touchSpot;
        after(KNOCK_HIDE, [spot] { spot->setVisible(true); });
    }
}
