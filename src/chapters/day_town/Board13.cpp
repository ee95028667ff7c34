#include "chapters/day_town/Board13.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Board13* Board13::create() { return engine::finishCreate(new Board13()); }

bool Board13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets(
            {{oldFace, "close"}, {writing, "open"}, {touch, "touch"}, {cleaner, "cleaner"}, {chalk, "chalk"}}))
        return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Board13::loadLayer() {
    writing->setOpacity(ProgressManager::isUsed(ItemIds::CHALK) ? 255 : 0);
    oldFace->setOpacity(ProgressManager::isUsed(ItemIds::BOARD_CLEANER) ? 0 : 255);
}

bool Board13::canMix() {
    if (!isFingerOnTarget(touch)) return false;
    const int item = ItemManager::getInstance()->getCurrentItemType();
    return item == ItemIds::BOARD_CLEANER ||
           (item == ItemIds::CHALK && ProgressManager::isUsed(ItemIds::BOARD_CLEANER));
}

void Board13::mix() {
    if (busy) return;
    // The item chosen now is the one used up, whatever is selected by the time the use ends.
    const int item = ItemManager::getInstance()->getCurrentItemType();
    if (item != ItemIds::BOARD_CLEANER && item != ItemIds::CHALK) return;
    busy = true;
    auto* game = GameManager::getInstance();
    if (item == ItemIds::CHALK) {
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

void Board13::wipe() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ERASER, 1.0f, 2.0f);
    oldFace->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::FadeOut::create(3.0f)));
    Board13* self = this;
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

void Board13::write() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CHALK, 1.0f, 2.0f);
    writing->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::FadeIn::create(3.0f)));
    chalk->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                              engine::MoveBy::create(3.0f, engine::Vec2(160, 0))));
    Board13* self = this;
    chalk->runAction(engine::Sequence::create(
        engine::FadeIn::create(2.0f),
        engine::Repeat::create(engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Vec2(0, 30)),
                                                        engine::MoveBy::create(0.3f, engine::Vec2(0, -30))),
                               BOBS),
        engine::DelayTime::create(0.5f), engine::FadeOut::create(1.0f),
        engine::CallFunc::create([self] { self->close(); })));
}

void Board13::close() {
    // The fade is the scene's and outlives the layer: it holds the board until its callback.
    engine::RefPtr<Board13> held(this);
    SceneManager::getInstance()->fade([held] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::BELL_RESTAURANT, 1.0f);
        GameScene* game = FrameworkCommon::runningGameScene();
        if (game && game->getCurrentObjectLayer() == held.get()) game->removeObjectLayer(2);
    });
}
