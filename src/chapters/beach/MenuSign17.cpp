#include "chapters/beach/MenuSign17.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

MenuSign17* MenuSign17::create() { return engine::finishCreate(new MenuSign17()); }

bool MenuSign17::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{oldFace, "close"},
                         {writing, "open"},
                         {touch, "touch"},
                         {chalk, "chalk"},
                         {cleaner, "cleaner"},
                         {bokushi, "bokushi"},
                         {police, "police"},
                         {woman, "woman"}}))
        return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void MenuSign17::loadLayer() {
    const bool written = ProgressManager::isUsed(ItemIds::BEACH_CHALK);
    writing->setOpacity(written ? 255 : 0);
    oldFace->setOpacity(ProgressManager::isUsed(ItemIds::BEACH_CLEANER) ? 0 : 255);
    bokushi->setVisible(ProgressManager::isUsed(ItemIds::WEDDING_BOOK));
    police->setOpacity(written ? 255 : 0);
    woman->setVisible(ProgressManager::isUsed(ItemIds::HEEL));
}

bool MenuSign17::canMix() {
    if (!isFingerOnTarget(touch)) return false;
    const int item = ItemManager::getInstance()->getCurrentItemType();
    return item == ItemIds::BEACH_CLEANER ||
           (item == ItemIds::BEACH_CHALK && ProgressManager::isUsed(ItemIds::BEACH_CLEANER));
}

void MenuSign17::mix() {
    if (busy) return;
    // The item chosen now is the one used up, whatever is selected by the time the use ends.
    const int item = ItemManager::getInstance()->getCurrentItemType();
    if (item != ItemIds::BEACH_CLEANER && item != ItemIds::BEACH_CHALK) return;
    busy = true;
    auto* game = GameManager::getInstance();
    if (item == ItemIds::BEACH_CHALK) {
        write();
        game->beginIgnoringInteractionEvents(WRITE_BLOCK);
        game->hiddenButtons(WRITE_BLOCK);
    } else {
        wipe();
        game->beginIgnoringInteractionEvents();
        game->hiddenButtons();
    }
    ItemManager::getInstance()->removeItem(item);
}

void MenuSign17::wipe() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ERASER, 1.0f, SOUND_DELAY);
    oldFace->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::FadeOut::create(3.0f)));
    MenuSign17* self = this;
    cleaner->runAction(engine::Sequence::create(
        engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
        engine::Repeat::create(engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Vec2(160, 30)),
                                                        engine::MoveBy::create(0.3f, engine::Vec2(-160, -30))),
                               WIPES),
        engine::DelayTime::create(0.5f), engine::FadeOut::create(1.0f), engine::CallFunc::create([self] {
            GameManager::getInstance()->endIgnoringInteractionEvents();
            GameManager::getInstance()->showButtons();
            self->busy = false;
        })));
}

void MenuSign17::write() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CHALK, 1.0f, SOUND_DELAY);
    writing->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::FadeIn::create(3.0f)));
    chalk->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                              engine::MoveBy::create(3.0f, engine::Vec2(160, 0))));
    MenuSign17* self = this;
    engine::ui::Widget* policeWidget = police;
    chalk->runAction(engine::Sequence::create(
        engine::FadeIn::create(2.0f),
        engine::Repeat::create(engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Vec2(0, 30)),
                                                        engine::MoveBy::create(0.3f, engine::Vec2(0, -30))),
                               BOBS),
        engine::DelayTime::create(0.5f), engine::FadeOut::create(0.5f), engine::CallFunc::create([self, policeWidget] {
            policeWidget->runAction(engine::FadeIn::create(1.0f));
            self->busy = false;
        })));
}
