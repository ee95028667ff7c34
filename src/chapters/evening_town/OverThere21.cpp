/*
 * Sends a cyclist across the street and lets a thrown peel bring him down. tapStreet() picks the
 * throw, the way on to Restaurant21 or a ride; run() starts the frames and, after a wait,
 * update(), which moves him until he leaves the street or enters the fall range with the peel on
 * the road. Then fall() records the condition. riding and fallen keep a second ride or fall from
 * starting, and banana's visibility links the throw to the ride.
 */
#include "chapters/evening_town/OverThere21.h"

#include <string>

#include "chapters/evening_town/Restaurant21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

OverThere21* OverThere21::create() { return engine::finishCreate(new OverThere21()); }

bool OverThere21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"},
                         {banana, "banana"},
                         {action, "action"},
                         {throwing, "throw"},
                         {flying, "throw/banana"},
                         {frames[0], "action/1"},
                         {frames[1], "action/2"},
                         {frames[2], "action/3"}}))
        return false;
    OverThere21* self = this;
    setWidgetEvent(touch, [self] { self->tapStreet(); });
    endCloseUp();
    return true;
}

void OverThere21::tapStreet() {
    // Tested first, so a held peel can be thrown while he is riding too; a new ride is refused
    // then.
    if (canMix()) {
        mix();
    } else if (ProgressManager::isComplete(ConditionIds::CYCLIST_FELL)) {
        showNextLayer(Restaurant21::create());
    } else if (!riding) {
        run();
    }
}

void OverThere21::loadLayer() {
    banana->setVisible(ProgressManager::isUsed(ItemIds::BANANA_PEEL));
    // Once he has fallen the frames are his no more: no pictures are loaded for them.
    const bool crossed = ProgressManager::isComplete(ConditionIds::CYCLIST_FELL);
    for (int k = 0; k < 3; ++k) {
        auto* picture = dynamic_cast<engine::ui::ImageView*>(frames[k]);
        if (picture && !crossed) picture->loadTexture("OverThere21_" + std::to_string(k + 1) + ".png");
    }
}

bool OverThere21::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::BANANA_PEEL && isFingerOnTarget(touch);
}

void OverThere21::run() {
    riding = true;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BICYCLE_BELL, 1.0f);
    action->setPositionX(START_X);
    // update() leaves the frame loop running at the end of a ride, so it is cleared here;
    // otherwise two loops would step the same index.
    action->stopAllActions();
    auto* game = GameManager::getInstance();
    if (banana->isVisible()) {
        // The fall ends both.
        game->beginIgnoringInteractionEvents();
        game->hiddenButtons();
    } else {
        // Input comes back when he starts to move, which leaves the crossing open for throwing the
        // peel.
        game->beginIgnoringInteractionEvents(RIDE_WAIT);
    }
    OverThere21* self = this;
    after(RIDE_WAIT, [self] { self->scheduleUpdate(); });
    // The frame index (the close marker) goes on from where the last ride left it.
    action->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(FRAME_TIME), engine::CallFunc::create([self] {
            // Steps 0, 1, 2 and back to 0, one picture per FRAME_TIME.
            self->time = self->time >= 2.0f ? 0.0f : self->time + 1.0f;
            self->showFrame(static_cast<int>(self->time));
        }))));
}

void OverThere21::showFrame(int frame) {
    for (int k = 0; k < 3; ++k) frames[k]->setVisible(k == frame);
}

void OverThere21::update(float) {
    const float x = action->getPositionX();
    if (x < END_X) {
        unscheduleUpdate();
        // Runs at the end of an undisturbed crossing, whether or not a throw during the ride has
        // put an open-ended block in place.
        riding = false;
        GameManager::getInstance()->endIgnoringInteractionEvents();
        GameManager::getInstance()->showButtons();
        return;
    }
    action->setPositionX(x - STEP);
    const float now = action->getPositionX();
    // Both bounds are exclusive. update() keeps moving him during FALL_WAIT, so without fallen the
    // following frames could queue fall() again. A peel that lands while he is already in the
    // range still counts.
    if (!fallen && now > FALL_FROM && now < FALL_TO && banana->isVisible()) {
        fallen = true;
        OverThere21* self = this;
        after(FALL_WAIT, [self] { self->fall(); });
    }
}

void OverThere21::fall() {
    // Stops the steady step to the left, which would add to the movement of the fall.
    unscheduleUpdate();
    ProgressManager::getInstance()->complateCondition(ConditionIds::CYCLIST_FELL);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::JUMP, 0.5f);
    OverThere21* self = this;
    action->runAction(engine::MoveBy::create(FALL_TIME, engine::Vec2(-500, 500)));
    action->runAction(engine::Sequence::create(
        engine::RotateTo::create(FALL_TIME, 1000.0f), engine::CallFunc::create([self] {
            // Ends the endless frame loop before the frames are hidden; left running, its next
            // showFrame() would make one visible again.
            self->action->stopAllActions();
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOWN_MAN, 1.0f);
            for (engine::ui::Widget* frame : self->frames) {
                frame->setVisible(false);
                auto* picture = dynamic_cast<engine::ui::ImageView*>(frame);
                if (picture && !picture->getRenderFile().empty())
                    engine::TextureCache::getInstance().removeTextureForKey(picture->getRenderFile());
            }
            self->riding = false;
            GameManager::getInstance()->showButtons();
            GameManager::getInstance()->endIgnoringInteractionEvents();
        })));
}

void OverThere21::mix() {
    auto* game = GameManager::getInstance();
    if (riding) {
        // The end of the ride lifts both.
        game->beginIgnoringInteractionEvents();
        game->hiddenButtons();
    } else {
        game->beginIgnoringInteractionEvents(THROW_TIME);
        game->hiddenButtons(THROW_TIME);
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::JUMP, 1.0f);
    ItemManager::getInstance()->removeItem(ItemIds::BANANA_PEEL);
    throwing->setVisible(true);
    throwing->setOpacity(255);
    flying->runAction(engine::RotateTo::create(THROW_TIME, 3280.0f));
    // flying sits inside throwing, so their scales multiply: 0.28 from the first 2 s times 0.4
    // from the next 2 s leaves 0.112.
    flying->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::ScaleTo::create(2.0f, 0.4f)));
    throwing->runAction(engine::EaseOut::create(engine::ScaleTo::create(2.0f, 0.28f), 2.5f));
    throwing->runAction(engine::Sequence::create(
        engine::DelayTime::create(2.5f), engine::EaseIn::create(engine::MoveBy::create(2.0f, engine::Vec2(0, -300)), 2.5f)));
    engine::ui::Widget* road = banana;
    engine::ui::Widget* thrown = throwing;
    // From this moment update() can see the peel; until then a rider passes through the range
    // without falling.
    after(LANDING, [road, thrown] {
        road->setVisible(true);
        thrown->runAction(engine::FadeOut::create(0.1f));
    });
}
