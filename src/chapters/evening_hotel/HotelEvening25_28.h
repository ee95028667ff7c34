#pragma once
// The evening hotel, views 25 to 28, pushed onto the evening town. So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class HotelEvening25_28 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelEvening25_28.csb";

    static HotelEvening25_28* create();
    bool init() override;

protected:
    HotelEvening25_28() = default;
};
