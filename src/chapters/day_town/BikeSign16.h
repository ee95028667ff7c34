#pragma once
// The sign on the bike (view 16): the red brush (item 1078) paints the mark on it, the letters
// that open the bike's symbol lock.

#include "framework/CloseUpLayer.h"

class BikeSign16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BikeSign16.csb";
    static constexpr float BLOCK = 5.0f;
    static constexpr float MARK_DELAY = 2.5f;
    static constexpr float MARK_FADE = 2.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float PULSE_TIME = 1.0f;
    static constexpr float PULSE_SCALE = 1.053f;
    static constexpr float PULSE_RATE = 3.0f;

    static BikeSign16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    BikeSign16() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* mark = nullptr;
    engine::ui::Widget* action = nullptr;
};
