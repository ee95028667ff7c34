#pragma once
// The upward reach of the data managers. The data layer never includes the play scene, the
// dialog, scene switching or the overlays of the player interface; the framework installs these
// functions at start instead. While a hook is unset the data side logs one line and does
// nothing (or answers 0 / false), which is also how it behaves off the play scene.
//
// Who installs what:
// - isPlaySceneRunning: true while the running main layer is the play scene. Every inventory-bar
//   call, the hint request and the memo pad are refused (logged) while it is false or unset.
// - the bar* hooks: the play scene's inventory bar, one per bar operation of the same role;
//   barLayer answers the bar itself (the data side only hands the pointer on).
// - vibrate: the host bridge's vibration, which itself honours the vibration setting.
// - giveLayerHint: test the top layer in this order: the evening-town meter lock
//   (BlueBoxMeter24), then a mini-game (GameLayer). For the first that is the top layer and whose
//   canShowHint() is true, call its incentive(), close the menu (tag 100) if it is open, answer
//   true. Otherwise, an empty stack included, answer false and change nothing: the story hint
//   is given.
// - showHintView: add the hint view for the hint to the main layer at z-order 120.
// - openMemoPad: show the main layer's child "MemoLayer", or create one and add it at z-order 200.
// - showScriptDialog: build a dialog of type 2 from the description and add it to the running
//   main layer (not through show). Yes: run onYes, then fade to the title scene (the dialog's own
//   Yes handling closes it). No: run onNo, close the dialog, then fade to the title scene.
// - clearMiniGameChoice: GameScene::miniGame = 0. setConcentPlace: GameManager::setConcentPlace.

#include <functional>
#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

class Hint;
class ItemListLayer;

class DataHooks {
public:
    struct ScriptDialog {
        int frameType = 2;
        std::string message;
        std::string icon;
        std::string yesTitle;
        std::string noTitle;
        std::string buttonImage;
        engine::Size buttonSize;
        std::function<void()> onYes;
        std::function<void()> onNo;
    };

    static DataHooks& getInstance();
    // Drops every installed hook.
    static void destroyInstance();

    std::function<bool()> isPlaySceneRunning;

    std::function<void(int type, bool openView)> barAddItem;
    std::function<void(int type, bool markUsed)> barRemoveItem;
    std::function<int()> barItemCount;
    std::function<int()> barCurrentItemType;
    std::function<void()> barResetCurrentItem;
    std::function<void(int type, bool visible)> barSetVisible;
    std::function<void(bool visible)> barHidden;
    std::function<void(int type)> barShowItemView;
    std::function<void()> barCloseItemView;
    std::function<engine::Vec2(int type)> barItemPosition;
    std::function<ItemListLayer*()> barLayer;
    std::function<void()> barOutput;
    std::function<void()> vibrate;

    std::function<bool()> giveLayerHint;
    std::function<void(Hint* hint)> showHintView;
    std::function<void()> openMemoPad;
    std::function<void(const ScriptDialog& dialog)> showScriptDialog;
    std::function<void()> clearMiniGameChoice;
    std::function<void(const std::string& place)> setConcentPlace;

    // True while the play scene runs; logs the refused operation otherwise.
    bool inPlayScene(const char* operation) const;
    // Logs that the hook for the operation is missing when it is unset.
    template <typename F>
    static bool installed(const F& hook, const char* operation) {
        if (hook) return true;
        logMissing(operation);
        return false;
    }

private:
    DataHooks() = default;
    static void logMissing(const char* operation);
};
