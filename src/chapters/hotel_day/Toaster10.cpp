/*
 * Plays a fixed order of slice pops once the bread is in. A tap goes through tapToaster, which
 * either puts the bread in (mix) or starts a run (action). The slices' opacity tells whether bread
 * is there, and busy keeps a second run from starting until the lever's last step clears it.
 */
#include "chapters/hotel_day/Toaster10.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Toaster10* Toaster10::create() { return engine::finishCreate(new Toaster10()); }

bool Toaster10::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    slice2 = frontWidget("2");
    touchSpot = frontWidget("touch");
    slice1 = frontWidget("1");
    lever = frontWidget("lever");
    if (!slice2 || !touchSpot || !slice1 || !lever) return false;
    Toaster10* self = this;
    setWidgetEvent(touchSpot, [self] { self->tapToaster(); });
    endCloseUp();
    return true;
}

void Toaster10::loadLayer() {
    // Bread used on an earlier visit shows at once at full opacity, which is also the value
    // tapToaster asks for before it starts a run.
    const int opacity = ProgressManager::isUsed(ItemIds::BREAD) ? 255 : 0;
    slice1->setOpacity(opacity);
    slice2->setOpacity(opacity);
}

bool Toaster10::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::BREAD && isFingerOnTarget(touchSpot);
}

void Toaster10::tapToaster() {
    // Using the bread comes first. Otherwise a run needs an idle toaster and a slice at exactly
    // 255, so a tap during the 1 s fade-in does nothing.
    if (canMix()) {
        mix();
    } else if (!busy && slice1->getOpacity() == 255) {
        action();
    }
}

void Toaster10::mix() {
    // Only once: the item is gone after the first.
    if (ProgressManager::isUsed(ItemIds::BREAD)) return;
    ItemManager::getInstance()->removeItem(ItemIds::BREAD);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BREAD_IN);
    game->hiddenButtons(BREAD_IN);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // Both slices fade in from the 0 set by loadLayer; input is held for the same 1 s.
    slice1->runAction(engine::FadeIn::create(BREAD_IN));
    slice2->runAction(engine::FadeIn::create(BREAD_IN));
}

void Toaster10::action() {
    // Set before any action is started, so a further tap during the run is turned away.
    busy = true;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DIAL_LONG, 0.5f);
    lever->runAction(engine::FadeIn::create(LEVER_FADE));
    // All six pops are queued now and told apart by their delays: pop i starts at 1.5 + 2i s, so
    // at 1.5, 3.5 and so on to 11.5. A pop takes 0.5 s up and 1 s down, which leaves 0.5 s before
    // the next and keeps two moves from overlapping on one slice. Equal heights up and down bring
    // the slice back to its place.
    for (size_t i = 0; i < POP_ORDER.size(); ++i) {
        engine::ui::Widget* slice = POP_ORDER[i] == 1 ? slice1 : slice2;
        // Sounds go with the slice's own steps, so they stop with the close-up.
        slice->runAction(engine::Sequence::create(
            engine::DelayTime::create(POP_INTERVAL * static_cast<float>(i) + FIRST_POP),
            engine::CallFunc::create(
                [] { SoundManager::getInstance()->soundEffect(SoundManager::fileName::RANGE, 1.0f); }),
            engine::EaseOut::create(engine::MoveBy::create(POP_UP, engine::Vec2(0.0f, POP_HEIGHT)), EASE_RATE),
            engine::EaseInOut::create(engine::MoveBy::create(POP_DOWN, engine::Vec2(0.0f, -POP_HEIGHT)), EASE_RATE)));
    }
    // The end of the last pop: 2 * 5 + 1.5 + 0.5 + 1 = 13 s. The lever's 1 s fade-out follows, so
    // busy clears at 14 s. A change to any of the pop times carries through here.
    const float lastDown = POP_INTERVAL * static_cast<float>(POP_ORDER.size() - 1) + FIRST_POP + POP_UP + POP_DOWN;
    Toaster10* self = this;
    lever->runAction(engine::Sequence::create(engine::DelayTime::create(lastDown), engine::FadeOut::create(LEVER_FADE),
                                              engine::CallFunc::create([self] { self->busy = false; })));
}
