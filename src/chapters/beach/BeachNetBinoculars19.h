#pragma once
// The view through the binoculars over the net (view 19): the three dolphins jump one at a time,
// six jumps in the order of the guitar case's key sequence, then a longer pause, without end.

#include "framework/CloseUpLayer.h"

class BeachNetBinoculars19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachNetBinoculars19.csb";
    static constexpr float START_DELAY = 0.5f;
    static constexpr float JUMP_GAP = 3.5f;
    static constexpr float CYCLE_PAUSE = 3.0f;

    static BeachNetBinoculars19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
    // One cycle of the six jumps; the last one's rest leads to the next cycle.
    void action();

protected:
    BeachNetBinoculars19() = default;

private:
    engine::ui::Widget* dolphins[3] = {nullptr, nullptr, nullptr};
};
