/*
 * Runs the catch at the water: canMix() accepts the rod over the touch widget, and mix() plays one
 * timed sequence that ends by exchanging the rod for the book.
 */
#include "chapters/beach/BoatSea18.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

BoatSea18* BoatSea18::create() { return engine::finishCreate(new BoatSea18()); }

bool BoatSea18::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {yarn, "yarn"}, {action, "action"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool BoatSea18::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::BEACH_FISHING_ROD &&
           isFingerOnTarget(touchWidget);
}

void BoatSea18::mix() {
    if (fishing) return;
    fishing = true;
    auto* game = GameManager::getInstance();
    // The block covers the whole catch: four steps of 1 s and the fade of 0.2 s make 4.2 s.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    // The delay of 2 s puts the sound at the start of the rise, after the fade-in and the first
    // wait.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FISHING_FINISH, 1.0f, SOUND_DELAY);
    // A local copy lets the callback capture the widget itself and not this layer.
    engine::ui::Widget* caught = action;
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(STEP), engine::DelayTime::create(STEP), engine::MoveBy::create(STEP, engine::Vec2(0, RISE)),
        engine::DelayTime::create(STEP), engine::CallFunc::create([caught] {
            caught->runAction(engine::FadeOut::create(CATCH_FADE));
            // The book first: using the rod refills the bar, which then holds the book too.
            ItemManager::getInstance()->addItem(ItemIds::WEDDING_BOOK);
            ItemManager::getInstance()->removeItem(ItemIds::BEACH_FISHING_ROD);
        })));
}

// The yarn stays in the water until HOTEL_SCISSORS has been used.
void BoatSea18::loadLayer() { yarn->setVisible(!ProgressManager::isUsed(ItemIds::HOTEL_SCISSORS)); }
