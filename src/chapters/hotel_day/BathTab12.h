#pragma once
// The bath tub of view 12: the goggles (item 1059) on the water dive under a short black fade to
// the tub's floor, BathTabFloor12. The goggles are used up only there, once item 1060 is taken.

#include "framework/CloseUpLayer.h"

class BathTab12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BathTab12.csb";
    static constexpr float DIVE_FADE = 0.5f;

    static BathTab12* create();
    void update(float) override {}
    bool init() override;
    void mix() override;
    bool canMix() override;

protected:
    BathTab12() = default;

private:
    engine::ui::Widget* touch = nullptr;
    // From the use until the floor is pushed under the fade.
    bool diving = false;
};
