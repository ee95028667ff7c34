#pragma once
// The turtle with its balloon on the evening beach's floor (view 32): the big porcupinefish
// (item 1134) bursts the balloon (2237); the turtle leaves under a black fade, and the room's
// floor shows the star floor from then on.

#include "framework/EveningCloseUp.h"

class Turtle32 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Turtle32.csb";
    static constexpr float PULSE = 3.5f;
    static constexpr float PULSE_RATE = 2.0f;
    static constexpr float BLOCK = 5.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;

    static Turtle32* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    using ObjectLayer::close;
    // Pops the close-up in the middle of a black fade.
    void close();

protected:
    Turtle32() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* balloon = nullptr;
    engine::ui::Widget* fishingRod = nullptr;
};
