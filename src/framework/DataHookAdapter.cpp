/*
 * Fills the DataHooks singleton with lambdas that carry the data side's calls to the bar, the
 * overlays and the managers. install sets the scene check and three small hooks itself and leaves
 * the rest to installBarHooks and installOverlayHooks. The hooks hold no scene or layer pointer:
 * runningBar and mainLayer fetch the target at each call, and a null result is logged with the
 * operation's name and ends the hook or yields an empty value.
 */
#include "framework/DataHookAdapter.h"

#include <utility>

#include "app/NativeLauncher.h"
#include "data/DataHooks.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "framework/FrameLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/MenuRouting.h"
#include "framework/SceneManager.h"
#include "ui/HintViewLayer.h"
#include "ui/ItemListLayer.h"
#include "ui/MemoLayer.h"

namespace {

// The play scene's bar for a data-side call; null (logged) off the play scene.
ItemListLayer* runningBar(const char* operation) {
    // The scene and its bar can each be null, so both steps are tested and share one log line.
    GameScene* game = FrameworkCommon::runningGameScene();
    ItemListLayer* bar = game ? game->getItemListLayer() : nullptr;
    if (!bar) engine::log("%s: no inventory bar in the running scene", operation);
    return bar;
}

Vesk::Scene* mainLayer(const char* operation) {
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    if (!main) engine::log("%s: no main layer", operation);
    return main;
}

void installBarHooks(DataHooks& hooks) {
    hooks.barAddItem = [](int type, bool openView) {
        if (auto* bar = runningBar("ItemListLayer::addItem")) bar->addItem(type, openView);
    };
    hooks.barRemoveItem = [](int type, bool markUsed) {
        if (auto* bar = runningBar("ItemListLayer::removeItem")) bar->removeItem(type, markUsed);
    };
    hooks.barItemCount = [] {
        auto* bar = runningBar("ItemListLayer::getCurrentItemCount");
        // 0 stands for no bar here, as it does for the item type below.
        return bar ? bar->getCurrentItemCount() : 0;
    };
    hooks.barCurrentItemType = [] {
        auto* bar = runningBar("ItemListLayer::getCurrentItemType");
        return bar ? bar->getCurrentItemType() : 0;
    };
    hooks.barResetCurrentItem = [] {
        if (auto* bar = runningBar("ItemListLayer::resetCurrentItem")) bar->resetCurrentItem();
    };
    hooks.barSetVisible = [](int type, bool visible) {
        if (auto* bar = runningBar("ItemListLayer::setVisible")) bar->setVisible(type, visible);
    };
    hooks.barHidden = [](bool visible) {
        if (auto* bar = runningBar("ItemListLayer::hidden")) bar->hidden(visible);
    };
    hooks.barShowItemView = [](int type) {
        if (auto* bar = runningBar("ItemListLayer::showItemViewLayer")) bar->showItemViewLayer(type);
    };
    hooks.barCloseItemView = [] {
        if (auto* bar = runningBar("ItemListLayer::closeItemViewLayer")) bar->closeItemViewLayer();
    };
    hooks.barItemPosition = [](int type) {
        auto* bar = runningBar("ItemListLayer::getItemPosition");
        // Without a bar the position is the default Vec2, the origin.
        return bar ? bar->getItemPosition(type) : engine::Vec2();
    };
    hooks.barLayer = [] { return runningBar("ItemManager::getItemListLayer"); };
    hooks.barOutput = [] {
        if (auto* bar = runningBar("ItemListLayer::output")) bar->output();
    };
}

void installOverlayHooks(DataHooks& hooks) {
    hooks.giveLayerHint = [] { return MenuRouting::giveLayerHint(); };
    hooks.showHintView = [](Hint* hint) {
        Vesk::Scene* main = mainLayer("showHintView");
        if (!main) return;
        if (HintViewLayer* view = HintViewLayer::create(hint)) main->addChild(view, GameScene::HINT_VIEW_Z);
    };
    hooks.openMemoPad = [] {
        Vesk::Scene* main = mainLayer("openMemoPad");
        if (!main) return;
        // Looks for a pad by node name first, so one that is found is shown again and no second
        // pad is created; the cast also turns away a node of that name with another type.
        if (auto* memo = dynamic_cast<MemoLayer*>(main->getChildByName("MemoLayer"))) {
            memo->show();
        } else if (MemoLayer* created = MemoLayer::create()) {
            main->addChild(created, GameScene::MEMO_Z);
        }
    };
    hooks.showScriptDialog = [](const DataHooks::ScriptDialog& description) {
        Vesk::Scene* main = mainLayer("showScriptDialog");
        if (!main) return;
        FrameLayer* dialog = FrameLayer::createWithText(description.frameType, description.message, description.icon);
        if (!dialog) return;
        // The splash waits on this choice and every text needs it: a close that chooses nothing
        // would leave the game stuck, so the dialog has no close button.
        if (engine::ui::Button* closeButton = dialog->getCloseButton()) closeButton->setVisible(false);
        // Copied out because description is only a reference for this call, while the button
        // handlers run later, after the hook has returned.
        auto onYes = description.onYes;
        auto onNo = description.onNo;
        dialog->setTouchEvent([onYes] {
            // The choice is applied before the scene change is requested, so it has been handed
            // over by the time the title scene is asked for.
            if (onYes) onYes();
            SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        });
        // No also leads to the title scene, but closes the dialog first; onNo runs before that
        // close, while the dialog is still open.
        dialog->setTouchEventNo([dialog, onNo] {
            if (onNo) onNo();
            dialog->close();
            SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        });
        for (auto [button, title] : {std::pair{dialog->getYesButton(), description.yesTitle},
                                     std::pair{dialog->getNoButton(), description.noTitle}}) {
            // A missing button is skipped and the other is still dressed.
            if (!button) continue;
            button->setTitleText(title);
            // An empty buttonImage keeps the button's own picture; title and size are set in
            // either case.
            if (!description.buttonImage.empty()) button->loadTextureNormal(description.buttonImage);
            button->setContentSize(description.buttonSize);
        }
        main->addChild(dialog);
    };
}

}  // namespace

void DataHookAdapter::install() {
    auto& hooks = DataHooks::getInstance();
    hooks.isPlaySceneRunning = [] {
        auto* manager = SceneManager::getInstance();
        // Both tests must hold: the manager's scene type is GAME and a play scene object is really
        // running, so the answer is false while only one of them is true.
        return manager->getSceneType() == SceneManager::GAME && FrameworkCommon::runningGameScene() != nullptr;
    };
    installBarHooks(hooks);
    installOverlayHooks(hooks);
    hooks.clearMiniGameChoice = [] { GameScene::miniGame = 0; };
    hooks.setConcentPlace = [](const std::string& place) { GameManager::getInstance()->setConcentPlace(place); };
    hooks.vibrate = [] { NativeLauncher::vibration(); };
}
