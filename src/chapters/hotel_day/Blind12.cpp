#include "chapters/hotel_day/Blind12.h"

#include "chapters/hotel_day/BlindBinoculars12.h"
#include "data/ItemManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"

Blind12* Blind12::create() { return engine::finishCreate(new Blind12()); }

Blind12::~Blind12() {
    LayerDress::forgetChildTexture(front(), "obj");
    LayerDress::forgetTexture(blind);
}

bool Blind12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    blind = frontWidget("blind");
    touch = frontWidget("touch");
    if (!blind || !touch || !frontWidget("obj")) return false;
    Blind12* self = this;
    blind->addTouchEventListener(
        [self](engine::Ref*, engine::ui::Widget::TouchEventType type) { self->blindTouch(type); });
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Blind12::blindTouch(engine::ui::Widget::TouchEventType type) {
    const engine::Vec2 finger = GameManager::getInstance()->touchPoint;
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN:
            touchStartPoint = finger;
            unscheduleUpdate();
            return;
        case engine::ui::Widget::TouchEventType::MOVED: {
            if (opened) return;
            const float rise = finger.y - touchStartPoint.y;
            if (rise > OPEN_RISE)
                open();
            else if (rise > 0)
                blind->setPositionY(REST_Y + rise);
            return;
        }
        case engine::ui::Widget::TouchEventType::ENDED:
        case engine::ui::Widget::TouchEventType::CANCELED:
            // Raising the blind ends the touch as cancelled: it stays up.
            if (!opened) scheduleUpdate();
            return;
    }
}

void Blind12::update(float) {
    if (blind->getPositionY() > REST_Y)
        blind->setPositionY(blind->getPositionY() - FALL_STEP);
    else
        unscheduleUpdate();
}

void Blind12::open() {
    if (opened) return;
    opened = true;
    unscheduleUpdate();
    blind->runAction(engine::MoveTo::create(OPEN_TIME, engine::Vec2(blind->getPositionX(), OPEN_Y)));
    touch->setVisible(true);
    blind->setTouchEnabled(false);
    GameManager::getInstance()->beginIgnoringInteractionEvents(OPEN_TIME);
}

bool Blind12::canMix() {
    return touch->isVisible() && ItemManager::getInstance()->getCurrentItemType() == BINOCULARS &&
           isFingerOnTarget(touch);
}

void Blind12::mix() {
    // One zoom per use: a tap and a drop together, or a tap under the fade, do nothing more.
    if (zooming) return;
    zooming = true;
    front()->runAction(engine::EaseInOut::create(engine::ScaleTo::create(ZOOM_TIME, ZOOM_SCALE), ZOOM_RATE));
    engine::RefPtr<Blind12> self(this);
    SceneManager::getInstance()->fade([self] {
        self->zooming = false;
        GameScene* game = FrameworkCommon::runningGameScene();
        if (!game || game->getCurrentObjectLayer() != self.get()) return;
        self->showNextLayer(BlindBinoculars12::create());
        self->front()->setScale(BACK_SCALE);
    });
}
