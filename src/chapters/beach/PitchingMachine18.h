#pragma once
// The ball-throwing machine of the right wall (view 18). Loaded with the tennis ball (item 1085)
// it counts down with four lamps, shoots, and shows where the ball lands: under a black fade
// the pug's close-up of view 20 is pushed over it (drawn while the ball is not yet used), and a
// second fade, run by the play scene, takes it away again. Input is blocked for the 18.5 s.

#include <array>

#include "framework/CloseUpLayer.h"

class PitchingMachine18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "PitchingMachine18.csb";
    static constexpr int LAMPS = 4;
    static constexpr int LAMP_STEPS = 5;
    static constexpr float BLOCK = 18.5f;
    static constexpr float LAMP_INTERVAL = 1.5f;
    static constexpr float LAMP_FADE = 1.0f;
    static constexpr float SHOT_AT = 8.0f;
    static constexpr float SHOT_GROW = 1.0f;
    static constexpr float SHOT_SCALE = 1.48f;
    static constexpr float EASE_RATE = 2.0f;
    static constexpr float BOMB_VOLUME = 0.5f;
    static constexpr float FADE_DELAY = 2.0f;
    static constexpr float PUG_SOUND_DELAY = 2.5f;
    static constexpr float PUG_SHOWN = 4.0f;

    static PitchingMachine18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    // One lamp step: the lamp of the step counter fades in, every other one out.
    void action();
    using ObjectLayer::close;
    // The second half of the pitch: the fades and the pug's close-up.
    void close();

    // Raised by 1 at each lamp step; never reset.
    float step = 0.0f;

protected:
    PitchingMachine18() = default;

private:
    // On the black screen of the first fade, while the machine is on top.
    void showLanding();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* ball = nullptr;
    std::array<engine::ui::Widget*, LAMPS> lamps{};
    bool pitching = false;
};
