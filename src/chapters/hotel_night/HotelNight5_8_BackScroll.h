#pragma once
// The night scenery seen through the hotel room's windows: two pairs of strips laid end to end,
// which all move together on every turn of the room, whatever wall it faces, and wrap around.

#include "framework/ScrollLayer.h"

class HotelNight5_8_BackScroll : public ScrollLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelNight5_8_BackScroll.csb";
    // A turn moves the strips by this share of the hotel's turn shift: 1028 x 0.3753.
    static constexpr float TURN_SHIFT = 1028.0f;
    static constexpr float STRIP_SHARE = 0.3753f;

    static HotelNight5_8_BackScroll* create();
    ~HotelNight5_8_BackScroll() override;
    bool init() override;
    void update(float dt) override;

    // Moves the four strips for the turn the room is about to make: right on a left turn.
    void scroll() override;
    // Nothing here depends on progress.
    void load() override;

    // The two pairs, each as its left and right strip at this moment.
    engine::Node* leftStrip = nullptr;
    engine::Node* rightStrip = nullptr;
    engine::Node* leftObject = nullptr;
    engine::Node* rightObject = nullptr;

protected:
    HotelNight5_8_BackScroll() = default;
};
