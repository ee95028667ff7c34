#pragma once
// The hotel at night, views 5 to 8. So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class HotelNight5_8 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelNight5_8.csb";

    static HotelNight5_8* create();
    bool init() override;

protected:
    HotelNight5_8() = default;
};
