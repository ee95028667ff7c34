#pragma once
// The clock from the left bedside chest (view 10). Taps show the clock, then its open battery
// compartment, where the two batteries (items 1051, 1052) go; with both in, the compartment
// shuts again and the next tap opens the clock face (Clock10).

#include <vector>

#include "framework/CloseUpLayer.h"

class ClockView10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ClockView10.csb";
    static constexpr float TABLET_Y = 742.5f;
    static constexpr float BATTERY_FADE_IN = 1.0f;
    static constexpr float BATTERY_FADE_OUT = 0.2f;
    static constexpr float TAKE_BACK_BLOCK = 0.4f;
    static constexpr float INSERT_BLOCK = 1.0f;
    // From the second battery to the shut compartment; input is held as long.
    static constexpr float SHUT_DELAY = 2.0f;
    // Whether each of the two battery places is filled: place 1 takes item 1051, place 2 item
    // 1052. Outlives the close-up; a new game empties it.
    static std::vector<bool> BatteryList;

    static ClockView10* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    // Marks the places of batteries already used and binds the tap.
    void setupClockView10();
    // The compartment shut after both batteries are in.
    void closeClockView10();
    using ObjectLayer::close;
    void close() {}

    engine::ui::Widget* clock = nullptr;
    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* open = nullptr;
    engine::ui::Widget* battery1 = nullptr;
    engine::ui::Widget* battery2 = nullptr;
    engine::ui::Widget* item = nullptr;

protected:
    ClockView10() = default;

private:
    void tap();
    void takeBack();
};
