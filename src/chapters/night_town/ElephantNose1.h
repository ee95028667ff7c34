#pragma once
// The balloon on the elephant's nose (view 1): the needle (item 1010) pops it. The needle is used
// up here only when the view-2 balloons are already popped.

#include "framework/CloseUpLayer.h"

class ElephantNose1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ElephantNose1.csb";
    static constexpr float PULSE_TIME = 3.5f;
    static constexpr float PULSE_RATE = 2.0f;
    static constexpr float BLOCK_TIME = 12.5f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float CLOSE_DELAY = 1.0f;
    static constexpr float TABLET_FRONT_Y = 642.5f;

    static ElephantNose1* create();
    ~ElephantNose1() override;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // Pops this close-up under a black fade, 1 s from now.
    void close();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* balloon = nullptr;

protected:
    ElephantNose1() = default;

private:
    // Set by the pop, so a tap and a drop in one frame pop the balloon once.
    bool popped = false;
};
