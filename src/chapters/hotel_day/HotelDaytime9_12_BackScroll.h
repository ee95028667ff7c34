#pragma once
// The hotel-by-day panorama behind the room. So far only what the play scene needs: create, scroll with a turn and load from
// progress; the chapter fills in the pictures' moves.

#include "framework/BaseLayer.h"

class HotelDaytime9_12_BackScroll : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelDaytime9_12_BackScroll.csb";

    static HotelDaytime9_12_BackScroll* create();
    bool init() override;

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll();
    // Redraws from progress.
    void load();

protected:
    HotelDaytime9_12_BackScroll() = default;
};
