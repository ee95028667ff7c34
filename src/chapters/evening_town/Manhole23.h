#pragma once
// The manhole under the pug (view 23), reached once the bus has left: a tap on the lid slides it
// open and the toolbox beneath fades in; nothing is recorded, so every visit opens it again.

#include "framework/EveningCloseUp.h"

class Manhole23 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Manhole23.csb";
    static constexpr float LID_TIME = 1.5f;
    static constexpr float LID_SCALE = 0.9234f;
    static constexpr float TOOLBOX_DELAY = 0.5f;
    static constexpr float TOOLBOX_FADE = 1.0f;
    static constexpr float OPEN_BLOCK = 1.5f;

    static Manhole23* create();
    bool init() override;

protected:
    Manhole23() = default;

    void openLid();

    engine::ui::Widget* lid = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* box = nullptr;
    engine::ui::Widget* toolbox = nullptr;
};
