/*
 * Reaches the inventory bar through the running scene and adds the item there directly; a missing
 * scene and a missing bar end in the same logged failure.
 */
#include "support/HeldItem.h"

#include "engine/base/Log.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "ui/ItemListLayer.h"

namespace testsupport {

bool holdItem(int type) {
    GameScene* game = FrameworkCommon::runningGameScene();
    ItemListLayer* bar = game ? game->getItemListLayer() : nullptr;
    if (!bar) {
        engine::log("holdItem: no play scene with an inventory bar");
        return false;
    }
    bar->addItem(type, false);
    return true;
}

}  // namespace testsupport
