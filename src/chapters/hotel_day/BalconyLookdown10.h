#pragma once
// The view down from the balcony: five hidden spots, each showing its picture once tapped, afresh
// on every visit. The fifth shows the flags on the beach that open the toolbox's lock.

#include <array>

#include "framework/CloseUpLayer.h"

class BalconyLookdown10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BalconyLookdown10.csb";
    static constexpr int SPOTS = 5;
    static constexpr float SPOT_VOLUME = 0.2f;

    static BalconyLookdown10* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

    // Picture n and tap area n pair by number: "obj_" n and "touch_" n.
    std::array<engine::ui::Widget*, SPOTS> pictures{};
    std::array<engine::ui::Widget*, SPOTS> spots{};

protected:
    BalconyLookdown10() = default;
};
