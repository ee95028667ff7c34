#pragma once
// The hotel room at night, four walls: front (view 5, the television), right (view 6: bed,
// balcony door, game machine), back (view 8: bath and washbasin) and left (view 7: fireplace,
// the pug, lounge door). It holds no puzzle: its spots push the chapter's close-ups, and a few
// pictures are redrawn from progress each time it is on top again.

#include "framework/RoomLayer.h"

class HotelNight5_8 : public RoomLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelNight5_8.csb";

    static HotelNight5_8* create();
    void loadLayer() override;

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

    // Front wall (view 5).
    engine::ui::Widget* tv = nullptr;
    engine::ui::Widget* tv_on = nullptr;
    engine::ui::Widget* minigame = nullptr;

    // Right wall (view 6).
    engine::ui::Widget* close6 = nullptr;
    engine::ui::Widget* open6 = nullptr;
    engine::ui::Widget* bed6 = nullptr;
    engine::ui::Widget* door6 = nullptr;
    engine::ui::Widget* game6 = nullptr;

    // Back wall (view 8).
    engine::ui::Widget* bathTab8 = nullptr;
    engine::ui::Widget* water8 = nullptr;
    engine::ui::Widget* washbasin8 = nullptr;

    // Left wall (view 7).
    engine::ui::Widget* remocon7 = nullptr;
    engine::ui::Widget* fire7 = nullptr;
    engine::ui::Widget* fireplace7 = nullptr;
    engine::ui::Widget* pug7 = nullptr;
    engine::ui::Widget* door7 = nullptr;
    engine::ui::Widget* phone7 = nullptr;

protected:
    HotelNight5_8();
    void setupWalls() override;
};
