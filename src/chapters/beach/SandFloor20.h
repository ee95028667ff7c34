#pragma once
// The sand floor of view 20: a turtle tied with a rope, a hermit crab and the broken surfboard
// (item 1093), with the diver, the air tank, the pug and the camera as the other close-ups of the
// view show them. The knife (item 1092) cuts the rope (2057) and the turtle swims off; the crab
// then opens its path game, whose solve in the story (2013) sends the crab away and lets the
// surfboard be picked up. The knife leaves the bar at the second of its two uses (here and the
// hammock's, 2056).

#include "framework/CloseUpLayer.h"

class SandFloor20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "SandFloor20.csb";
    static constexpr float CUT_BLOCK = 4.0f;

    static SandFloor20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    // The knife on the rope.
    bool canMix() override;
    // Cuts the rope.
    void mix() override;

protected:
    SandFloor20() = default;

private:
    void tapFloor();

    engine::ui::Widget* surf = nullptr;
    engine::ui::Widget* turtle = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* bonbe = nullptr;
    engine::ui::Widget* camera = nullptr;
    engine::ui::Widget* pug = nullptr;
    engine::ui::Widget* rope = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* safer = nullptr;
    engine::ui::Widget* yadokari = nullptr;
    // The rope is cut once per close-up: a second drop during the cut finds it cut.
    bool cutting = false;
};
