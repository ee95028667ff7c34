#pragma once
// The hotel-at-night panorama behind the room. So far only what the play scene needs: create, scroll with a turn and load from
// progress; the chapter fills in the pictures' moves.

#include "framework/BaseLayer.h"

class HotelNight5_8_BackScroll : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelNight5_8_BackScroll.csb";

    static HotelNight5_8_BackScroll* create();
    bool init() override;

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll();
    // Redraws from progress.
    void load();

protected:
    HotelNight5_8_BackScroll() = default;
};
