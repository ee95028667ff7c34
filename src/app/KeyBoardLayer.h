#pragma once
// A numeric keypad panel from "KeyBoardLayer.csb": the node "key" holds the digit keys (tags and
// names 0 to 9), "back" and "ok"; the root holds "close". show() slides the keypad up by its own
// height; up to six digits are typed; "ok" or "close" slides it down and hides the layer, and a
// wrong full-length entry is emptied one second later.

#include <string>

#include "framework/BaseLayer.h"

namespace engine::ui {
class Widget;
}

class KeyBoardLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "KeyBoardLayer.csb";

    // The code lives in the settings (AppSettings::getPasscode), read at each comparison. It can
    // only be compared, so that it never ends up in the log.
    struct Passcode {
        bool operator==(const std::string& entry) const;
    };
    static constexpr Passcode PASSCODE{};

    static KeyBoardLayer* create();
    ~KeyBoardLayer() override;
    bool init() override;

    void show();
    void close();

    // Only while visible: the hidden keypad lets the scene below have its touches.
    bool claimsTouchAt(const engine::Vec2& point) const override;

    const std::string& getEntry() const { return entry; }
    engine::Node* getKeypad() const { return keypad; }

protected:
    KeyBoardLayer() = default;

    // Binds the key's own touch events (GameManager::isTouch does not apply). False (logged) when
    // the key has no overlay "black".
    bool setupButton(engine::ui::Widget* key);
    void press(const engine::ui::Widget* key);

    engine::Node* root = nullptr;
    engine::Node* keypad = nullptr;
    std::string entry;
    size_t maxLength = 6;
};
