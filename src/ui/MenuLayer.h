#pragma once
// The in-game menu: a dimmed panel over the play scene with the ways out (the title, a new
// game), the hint, the settings, the memo pad and the outside links. The inventory bar's "menu"
// button opens it; while it is open it is the main layer's child with tag 100, the play scene
// counts no touches and the memo swipe is off.

#include <functional>

#include "engine/ui/Button.h"
#include "framework/BaseLayer.h"

class MenuLayer : public BaseLayer {
public:
    ~MenuLayer() override;
    static constexpr const char* LAYER_NAME = "MenuLayer.csb";

    static constexpr int TAG = 100;
    // The tag once the player leaves for the title: the destructor then leaves the adverts alone.
    static constexpr int LEAVING_TAG = -1;

    static MenuLayer* create();
    using BaseLayer::init;
    bool init() override;

    void setupButtons();
    void setupBanner();
    void setupLanguage();
    // Runs the callback when a touch ends on the button, whether or not input is blocked.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);
    // Removes the menu; no sound of its own.
    void close();
    // Nothing calls it: closes the menu and opens the tutorial pages 0.5 s later.
    void showTutorialLayer();

    engine::Node* root = nullptr;
    engine::ui::Button* closeBtn = nullptr;
    engine::ui::Button* back = nullptr;
    engine::ui::Button* hint = nullptr;
    engine::ui::Button* otherApp = nullptr;
    engine::ui::Button* share = nullptr;
    engine::ui::Button* review = nullptr;
    engine::ui::Button* retry = nullptr;
    engine::ui::Button* help = nullptr;
    engine::ui::Button* aboutAs = nullptr;
    engine::ui::Button* setting = nullptr;
    engine::ui::Button* memo = nullptr;
    engine::ui::Button* line = nullptr;
    engine::ui::Button* banner = nullptr;

protected:
    MenuLayer();

    bool lookUpButtons();
    // A Yes/No warning dialog with the sentence; Yes runs the callback.
    void confirm(int sentence, std::function<void()> onYes);
    // Enabled: white and opaque; disabled: grey and half transparent (the hint) or grey (retry).
    static void setButtonEnabled(engine::ui::Button* button, bool enabled, bool fade);
};
