#pragma once
// A modal message with a framed text, a picture and three buttons (Yes, No, close), a sibling of
// the play scene's dialog with message pictures for a few known messages. Nothing in the game
// creates it yet.

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseLayer.h"

class HintAlertLayer : public BaseLayer {
public:
    ~HintAlertLayer() override;
    static constexpr const char* LAYER_NAME = "HintAlertLayer.csb";

    struct fileName {
        static constexpr const char* ESCAPE = "iconmonstr-handshake-6-240.png";
        static constexpr const char* HINT = "iconmonstr-light-bulb-18-240-2.png";
        static constexpr const char* WARNING = "iconmonstr-warning-3-240.png";
        static constexpr const char* CLEAR = "clear.png";
    };
    static constexpr const char* EN_YES = "Yes";
    static constexpr const char* EN_NO = "No";
    static constexpr const char* EN_OK = "OK";

    // The layer shows itself (on the main layer at z-order 100). Null when its file is incomplete.
    static HintAlertLayer* createWithText(const std::string& text, const std::string& imageFile);
    bool initWithText(const std::string& text, const std::string& imageFile);
    using BaseLayer::init;
    bool init(const std::string& text, const std::string& imageFile) { return initWithText(text, imageFile); }

    void createButtons();
    void setup();
    // When a touch ends on the button: the callback, then the button rests for 1 s.
    void setWidgetEvent(engine::ui::Button* button, std::function<void()> callback);
    // Yes: YES_BTN, the callback, then the layer closes.
    void setTouchEvent(std::function<void()> callback);
    // No: YES_BTN, the callback; the layer stays unless the callback closes it.
    void setTouchEventNo(std::function<void()> callback);
    void hiddenNoButton();
    void hiddenButtons();
    void setMessage(const std::string& message);
    // Shows (enables Yes and No, frame opaque) or closes (frame transparent, then removed).
    void runAnimation(bool show);
    void show();

    engine::ui::Button* yes = nullptr;
    engine::ui::Button* no = nullptr;
    engine::ui::Button* closeBtn = nullptr;
    engine::Node* frame = nullptr;
    engine::ui::Text* text = nullptr;

protected:
    HintAlertLayer();

    bool closed = false;
};
