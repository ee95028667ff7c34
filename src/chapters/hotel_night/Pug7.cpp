#include "chapters/hotel_night/Pug7.h"

#include "app/NativeLauncher.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"

Pug7* Pug7::create() { return engine::finishCreate(new Pug7()); }

bool Pug7::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    remocon = frontWidget("remocon");
    for (int i = 0; i < 3; ++i) marks[i] = frontWidget(std::to_string(i + 1));
    if (!remocon || !marks[0] || !marks[1] || !marks[2]) return false;
    Pug7* self = this;
    remocon->addTouchEventListener(
        [self](engine::Ref*, engine::ui::Widget::TouchEventType type) { self->dragRemocon(type); });
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_FRONT_Y);
    action();
    endCloseUp();
    return true;
}

void Pug7::loadLayer() { remocon->setVisible(!ProgressManager::isGot(ItemIds::REMOCON)); }

void Pug7::action() {
    for (int i = 0; i < 3; ++i) {
        marks[i]->setVisible(false);
        marks[i]->runAction(engine::Sequence::create(
            engine::DelayTime::create(MARK_FIRST + MARK_STEP * static_cast<float>(i)), engine::Show::create()));
    }
    // The next cycle 1 s after the last mark shows, timed from this start so that cycles do not drift.
    Pug7* self = this;
    after(MARK_FIRST + MARK_STEP * 2.0f + MARK_REPEAT, [self] { self->action(); });
}

void Pug7::dragRemocon(engine::ui::Widget::TouchEventType type) {
    const engine::Vec2 finger = GameManager::getInstance()->touchPoint;
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN: startPoint = finger; break;
        case engine::ui::Widget::TouchEventType::MOVED: {
            if (taken || remocon->getOpacity() != 255) break;
            const float d = startPoint.y - finger.y;
            if (d > TAKE_DISTANCE) {
                taken = true;
                remocon->runAction(engine::Sequence::create(
                    engine::FadeOut::create(TAKE_FADE),
                    engine::CallFunc::create([] { ItemManager::getInstance()->addItem(ItemIds::REMOCON); })));
            } else if (d > 0) {
                remocon->setPositionY(REMOCON_REST_Y - d);
            }
            break;
        }
        // A finger lifted off the remote (it stays behind when the finger goes up past the start)
        // ends the touch as cancelled: the remote goes home either way, never left half-way.
        case engine::ui::Widget::TouchEventType::ENDED:
        case engine::ui::Widget::TouchEventType::CANCELED: remocon->setPositionY(REMOCON_REST_Y); break;
    }
}
