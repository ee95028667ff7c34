#pragma once
// The one message dialog: a frame from "FrameLayer.csb" with a text, an icon and up to three
// buttons, over everything below it until it closes. On a Japanese device the messages it knows
// are shown as ready-made pictures instead of text.

#include <functional>
#include <string>

#include "framework/BaseLayer.h"

namespace engine::ui {
class Button;
class Text;
class Widget;
}  // namespace engine::ui

class FrameLayer : public BaseLayer {
public:
    // 0 no buttons (the caller closes it), 1 one centred button, 2 Yes, No and close.
    using FrameType = int;
    static constexpr FrameType NO_BUTTON = 0;
    static constexpr FrameType ONE_BUTTON = 1;
    static constexpr FrameType YES_NO = 2;

    // The single button's title.
    static constexpr const char* EN_OK = "";

    struct fileName {
        static constexpr const char* HINT = "iconmonstr-light-bulb-2-240.png";
        static constexpr const char* WARNING = "iconmonstr-warning-3-240.png";
    };

    // Null when the layer or its scene file cannot be built (logged with the file and node).
    static FrameLayer* createWithText(FrameType type, const std::string& message, const std::string& icon);

    // Adds the dialog to the main layer at z 100.
    void show();
    // Yes: YES_BTN, the callback, then the dialog closes.
    void setTouchEvent(std::function<void()> callback);
    // No: NO_BTN, then the callback; the dialog stays unless the callback closes it.
    void setTouchEventNo(std::function<void()> callback);
    // Idempotent; safe from inside the dialog's own button handlers.
    void close();
    void runAnimation(bool show);
    void setMessage(const std::string& message);

    engine::ui::Button* getYesButton() const { return yesBtn; }
    engine::ui::Button* getNoButton() const { return noBtn; }
    engine::ui::Button* getCloseButton() const { return closeBtn; }
    engine::Node* getFrame() const { return frame; }
    engine::ui::Text* getText() const { return text; }
    FrameType getType() const { return type; }
    bool isClosed() const { return closed; }

protected:
    FrameLayer();
    ~FrameLayer() override;
    bool initWithText(FrameType type, const std::string& message, const std::string& icon);

    // Binds a button: on a touch ending on it, the action runs, then the button stays off for 1 s.
    void bindButton(engine::ui::Button* button, std::function<void()> action);

    engine::ui::Button* yesBtn = nullptr;
    engine::ui::Button* noBtn = nullptr;
    engine::ui::Button* closeBtn = nullptr;
    engine::Node* frame = nullptr;
    FrameType type = YES_NO;
    engine::ui::Text* text = nullptr;
    bool closed = false;
};
