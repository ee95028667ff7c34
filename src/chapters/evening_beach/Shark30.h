#pragma once
// The shark beside the boat (view 30): the tooth brush (item 1132) scrubs it clean; it trembles,
// dives away under a black fade and the close-up leaves by itself. The brush's used flag is the
// record of it.

#include "framework/EveningCloseUp.h"

class Shark30 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Shark30.csb";
    static constexpr float BLOCK = 8.0f;
    static constexpr float BRUSH_SOUND_DELAY = 2.0f;
    static constexpr float DIRTY_DELAY = 2.0f;
    static constexpr float DIRTY_FADE = 2.0f;
    static constexpr float ACTION_FADE_IN = 1.0f;
    static constexpr float ACTION_WAIT = 1.0f;
    static constexpr float TREMBLE_SCALE = 1.022f;
    static constexpr float TREMBLE_STEP = 0.1f;
    static constexpr int TREMBLES = 10;

    static Shark30* create();
    bool init() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* dirty = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* touch = nullptr;

protected:
    Shark30() = default;

    bool brushing = false;
};
