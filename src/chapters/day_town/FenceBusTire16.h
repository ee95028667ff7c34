#pragma once
// The bus's tire in front of the fence: the day town's air pump (item 1067) inflates it, the bus
// drives off under a black fade and the bus stop is pushed, whose redraw plays the departure.

#include "framework/CloseUpLayer.h"

class FenceBusTire16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FenceBusTire16.csb";
    // The whole sequence, the bus stop's departure included, takes no input.
    static constexpr float BLOCK_TIME = 22.5f;
    static constexpr float PUMP_FADE = 1.0f;
    static constexpr float PUMP_AT = 2.0f;
    static constexpr float TIRE_FADE = 3.0f;
    static constexpr float PUFF_FADE = 0.5f;
    static constexpr int PUFFS = 4;
    static constexpr float CLOSE_AT = 6.0f;
    static constexpr float CAR_DELAY = 1.5f;
    static constexpr float STATION_AFTER = 0.1f;

    static FenceBusTire16* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    // The bus leaves: the car, the fade, the pop and the bus stop.
    void close();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* airpomp = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* tire = nullptr;

protected:
    FenceBusTire16() = default;
};
