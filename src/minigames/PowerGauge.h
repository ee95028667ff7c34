#pragma once
// A vertical power meter: the gauge picture under a black cover that hangs from the top and hides
// the part above the current power, from 0 (all covered) to 100 (nothing covered). A ready
// component; no game of the story creates it yet.

#include "engine/core/Sprite.h"

namespace engine {
class LayerColor;
}

class PowerGauge : public engine::Sprite {
public:
    static constexpr int MIN_POWER = 0;
    static constexpr int MAX_POWER = 100;

    static PowerGauge* create();
    ~PowerGauge() override;
    bool init() override;

    void createBlackLayer();
    // Shows the power, held to 0..100.
    void setPower(int power);

    engine::LayerColor* getCover() const { return cover; }

protected:
    PowerGauge() = default;

private:
    engine::LayerColor* cover = nullptr;
};
