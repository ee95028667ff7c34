#pragma once
// The hotel by day, views 9 to 12. So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class HotelDaytime9_12 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelDaytime9_12.csb";

    static HotelDaytime9_12* create();
    bool init() override;

protected:
    HotelDaytime9_12() = default;
};
