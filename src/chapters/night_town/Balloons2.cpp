/*
 * Lets the needle pop balloons, by a tap or a drop on a touch area. canMix checks the needle and
 * picks the balloon under the finger, mix starts the pop, and a delayed callback hides the balloon
 * with its area. touches, balloons and popping share one index, one lower than the number in the
 * widget names. popping and pending cover the second between the start of a pop and its picture.
 */
#include "chapters/night_town/Balloons2.h"

#include <cstdlib>
#include <string>

#include "data/Common.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Balloons2* Balloons2::create() { return engine::finishCreate(new Balloons2()); }

bool Balloons2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{action, "action"}})) return false;
    for (int i = 1; i <= COUNT; ++i) {
        engine::ui::Widget* touch = frontWidget("touch_" + std::to_string(i));
        engine::ui::Widget* balloon = frontWidget(std::to_string(i));
        if (!touch || !balloon) return false;
        // Gives each balloon its own sway: 1.0 to 1.9 s each way and an angle of 0.5 to 1.4
        // degrees. Turning back by the same angle keeps it from drifting.
        const float duration = static_cast<float>(std::rand() % 10 + 10) * 0.1f;
        const float angle = static_cast<float>(std::rand() % 10 + 5) * 0.1f;
        balloon->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::RotateBy::create(duration, angle), engine::RotateBy::create(duration, -angle))));
        touches.pushBack(touch);
        balloons.pushBack(balloon);
        const size_t index = static_cast<size_t>(i - 1);
        setWidgetEvent(touch, [this, index] {
            if (!canMix()) return;
            // canMix may have settled on a lower-numbered balloon whose area overlaps this one;
            // the tapped balloon takes its place.
            selected = balloons.at(index);
            mix();
        });
    }
    endCloseUp();
    return true;
}

// A popped balloon's area is hidden: a drop there finds the next area under the finger or none.
bool Balloons2::canMix() {
    if (ItemManager::getInstance()->getCurrentItemType() != ItemIds::NEEDLE) return false;
    for (size_t i = 0; i < touches.size(); ++i) {
        engine::ui::Widget* touch = touches.at(i);
        if (!touch->isVisible() || popping.at(i)) continue;
        if (isFingerOnTarget(touch)) {
            selected = balloons.at(i);
            return true;
        }
    }
    return false;
}

void Balloons2::mix() {
    if (!selected) return;
    // The name gives the index: balloon "4" has index 3. A number outside 1 to 6 is refused below.
    const int k = Vesk::Common::stoi(selected->getName()) - 1;
    if (k < 0 || k >= COUNT || popping.at(static_cast<size_t>(k)) || !selected->isVisible()) return;
    popping.at(static_cast<size_t>(k)) = true;

    // Counts the balloons gone before this one, hidden or still popping. With three hidden and two
    // popping, gone is 5, so this pop is the sixth and last.
    int gone = pending;
    for (engine::ui::Widget* balloon : balloons)
        if (!balloon->isVisible()) ++gone;
    ++pending;
    const bool last = gone == COUNT - 1;
    if (last) {
        // While the trunk's balloon is unpopped, the needle stays with the player.
        if (ProgressManager::isComplete(ConditionIds::TRUNK_BALLOON_POPPED))
            ItemManager::getInstance()->removeItem(ItemIds::NEEDLE);
        // Completed as the last pop starts, so the progress does not wait for the delayed
        // callback.
        ProgressManager::getInstance()->complateCondition(ConditionIds::BALLOONS_POPPED);
    }
    const float block = last ? LAST_BLOCK_TIME : BLOCK_TIME;
    GameManager::getInstance()->beginIgnoringInteractionEvents(block);
    GameManager::getInstance()->hiddenButtons(block);

    engine::ui::Widget* touch = touches.at(static_cast<size_t>(k));
    action->setPosition(touch->getPositionX() + 10.0f, touch->getPositionY() - 35.0f);
    action->setVisible(true);
    engine::ui::Widget* balloon = selected;
    balloon->runAction(engine::Sequence::create(
        engine::DelayTime::create(POP_DELAY), engine::CallFunc::create([this, balloon, touch, last] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::CRACKER, 1.0f);
            balloon->setVisible(false);
            action->setVisible(false);
            touch->setVisible(false);
            // Lowered in the same callback that hides the balloon, so the count above takes each
            // one once, either as pending or as hidden.
            --pending;
            if (last) close();
        })));
}

void Balloons2::close() {
    // The reference keeps the layer alive until the fade has run its callback.
    engine::RefPtr<Balloons2> self(this);
    SceneManager::getInstance()->fade([self] {
        if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayerIfTop(self.get());
    });
}
