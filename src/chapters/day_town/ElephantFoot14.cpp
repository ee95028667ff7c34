/*
 * Takes the ground under a foot through its stages: taps raise and lower the foot, a tomato under
 * it becomes ketchup, and a brush is dipped in that. A tap reaches tapFoot(), which tries an item
 * first; mix() then picks squash() or dip(). The busy flag is set in mix() and cleared in the
 * callback of either animation, and canMix(), mix() and the toggle refuse while it is set.
 */
#include "chapters/day_town/ElephantFoot14.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

ElephantFoot14* ElephantFoot14::create() { return engine::finishCreate(new ElephantFoot14()); }

ElephantFoot14::~ElephantFoot14() { LayerDress::forgetTexture(up); }

bool ElephantFoot14::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{up, "up"}, {ketchup, "ketchup"}, {action, "action"}, {touchWidget, "touch"}, {tomato, "tomato"}}))
        return false;
    ElephantFoot14* self = this;
    setWidgetEvent(touchWidget, [self] { self->tapFoot(); });
    endCloseUp();
    return true;
}

void ElephantFoot14::loadLayer() {
    const bool squashed = ProgressManager::isUsed(ItemIds::TOMATO);
    // A foot lowered by a tap is not recorded, so a load raises it again as long as the tomato is
    // unused.
    up->setVisible(!squashed);
    ketchup->setVisible(squashed);
}

void ElephantFoot14::tapFoot() {
    // An item comes before the toggle. With the tomato selected, a tap under a raised foot
    // squashes it, while a tap on a lowered foot fails canMix() and just raises the foot.
    if (canMix()) {
        mix();
        return;
    }
    // Once there is ketchup the foot no longer toggles.
    if (ketchup->isVisible() || busy) return;
    up->setVisible(!up->isVisible());
    GameManager::getInstance()->beginIgnoringInteractionEvents(TOGGLE_BLOCK);
    // Tested after the toggle, so the thud is heard only when the foot has come down.
    if (!up->isVisible()) SoundManager::getInstance()->soundEffect(SoundManager::fileName::BOMB, 0.5f);
}

bool ElephantFoot14::canMix() {
    if (busy) return false;
    const int selected = ItemManager::getInstance()->getCurrentItemType();
    // The tomato needs a raised foot and the brush needs ketchup. Since the foot is hidden
    // whenever ketchup is shown, the item accepted here fits the branch that mix() takes.
    if (selected == ItemIds::TOMATO && isFingerOnTarget(touchWidget)) return up->isVisible();
    return selected == ItemIds::DAY_BRUSH && isFingerOnTarget(touchWidget) && ketchup->isVisible();
}

void ElephantFoot14::mix() {
    if (busy) return;
    busy = true;
    // The branch follows the ground, not the item.
    if (ketchup->isVisible()) {
        dip();
    } else {
        squash();
    }
}

void ElephantFoot14::squash() {
    // The tomato is spent at the start, unlike the brush in dip(), which is exchanged only when
    // its animation reaches the callback.
    ItemManager::getInstance()->removeItem(ItemIds::TOMATO);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(TOMATO_BLOCK);
    game->hiddenButtons(TOMATO_BLOCK);
    ElephantFoot14* self = this;
    tomato->runAction(engine::Sequence::create(
        engine::FadeIn::create(FADE_IN), engine::DelayTime::create(HOLD), engine::CallFunc::create([self] {
            self->tomato->setVisible(false);
            self->up->setVisible(false);
            self->ketchup->setVisible(true);
            SoundManager* sound = SoundManager::getInstance();
            sound->soundEffect(SoundManager::fileName::INK, 1.0f);
            sound->soundEffect(SoundManager::fileName::BOMB, 0.5f);
            self->busy = false;
        })));
}

void ElephantFoot14::dip() {
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BRUSH_BLOCK);
    game->hiddenButtons(BRUSH_BLOCK);
    ElephantFoot14* self = this;
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(FADE_IN), engine::DelayTime::create(HOLD), engine::CallFunc::create([self] {
            // The fade-out is a separate action, so the brush is exchanged and busy is cleared
            // without waiting for it.
            self->action->runAction(engine::FadeOut::create(BRUSH_FADE_OUT));
            ItemManager* items = ItemManager::getInstance();
            // The plain brush leaves the inventory and the red one takes its place in the same
            // callback.
            items->removeItem(ItemIds::DAY_BRUSH);
            items->addItem(ItemIds::DAY_RED_BRUSH);
            self->busy = false;
        })));
    // The last argument delays the sound by 1 s, while the sequence above starts at once.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f, 1.0f);
}
