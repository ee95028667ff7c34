#include "framework/MenuRouting.h"

#include "chapters/evening_town/BlueBoxMeter24.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameLayer.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "ui/MenuLayer.h"

namespace {

// Gives the layer's own hint when it is of type T and has one now.
template <typename T>
bool giveHintOf(ObjectLayer* top) {
    auto* owner = dynamic_cast<T*>(top);
    if (!owner || !owner->canShowHint()) return false;
    // The hint may pop the layer: keep it until it returns.
    engine::RefPtr<T> keep(owner);
    owner->incentive();
    MenuRouting::closeOpenMenu();
    return true;
}

}  // namespace

bool MenuRouting::giveLayerHint() {
    GameScene* game = FrameworkCommon::runningGameScene();
    ObjectLayer* top = game ? game->getCurrentObjectLayer() : nullptr;
    if (!top) return false;
    return giveHintOf<BlueBoxMeter24>(top) || giveHintOf<GameLayer>(top);
}

void MenuRouting::closeOpenMenu() {
    if (!GameManager::getInstance()->isMenuLayer()) return;
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    if (!main) return;
    if (auto* menu = dynamic_cast<MenuLayer*>(main->getChildByTag(MenuLayer::TAG))) menu->close();
}
