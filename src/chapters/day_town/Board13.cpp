/*
 * Sets up the shared chalk board with this chapter's cleaner and chalk, and replaces its closing
 * with one hidden in a scene fade. The bell sounds and the layers go inside the fade's callback.
 */
#include "chapters/day_town/Board13.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Board13* Board13::create() { return engine::finishCreate(new Board13()); }

Board13::Board13()
    : ChalkBoard({.layerName = LAYER_NAME,
                  .cleanerItem = ItemIds::BOARD_CLEANER,
                  .chalkItem = ItemIds::CHALK,
                  .writeBlock = WRITE_BLOCK,
                  .chalkFadeOut = CHALK_FADE_OUT}) {}

bool Board13::init() {
    if (!beginBoard()) return false;
    endCloseUp();
    return true;
}

void Board13::close() {
    // The fade is the scene's and outlives the layer: it holds the board until its callback.
    engine::RefPtr<Board13> held(this);
    SceneManager::getInstance()->fade([held] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::BELL_RESTAURANT, 1.0f);
        GameScene* game = FrameworkCommon::runningGameScene();
        // Checked again here because the layers may have changed during the fade; only while the
        // board is still the current layer are two layers removed, the board and the one beneath
        // it.
        if (game && game->getCurrentObjectLayer() == held.get()) game->removeObjectLayer(2);
    });
}
