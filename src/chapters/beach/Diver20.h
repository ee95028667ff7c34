#pragma once
// The diver at the bar (view 20): given the air tank (item 1100) he puts it on and dives; the
// close-up leaves under a black fade with the splash, and he is gone from every view after.

#include "framework/CloseUpLayer.h"

class Diver20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Diver20.csb";
    static constexpr float BLOCK = 5.0f;
    static constexpr float TANK_FADE = 1.0f;
    static constexpr float TANK_HOLD = 1.0f;

    static Diver20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    bool canMix() override;
    void mix() override;
    using CloseUpLayer::close;
    // The dive: a black fade whose dark moment plays the splash and pops the close-up.
    void close();

protected:
    Diver20() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* bonbe = nullptr;
    // The tank is given once: a second drop during the dive finds it given.
    bool given = false;
};
