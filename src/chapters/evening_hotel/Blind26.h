#pragma once
// The window blind above the left chest (view 26): a tap on "touch" raises the blind, uncovering
// the window pane; "drawer" opens the left chest, raised or not. Every opening starts lowered.

#include "framework/EveningCloseUp.h"

class Blind26 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Blind26.csb";
    static constexpr float RAISE_TIME = 2.0f;
    static constexpr float RAISE_RATE = 2.0f;
    static constexpr float RAISED_X = 183.0f;
    static constexpr float RAISED_Y = 261.0f;

    static Blind26* create();
    ~Blind26() override;
    bool init() override;
    void raise();

protected:
    Blind26() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* blind = nullptr;
    engine::ui::Widget* drawer = nullptr;
    engine::ui::Widget* obj = nullptr;
};
