#pragma once
// The hotel entrance at the end of the street (view 2).
// So far an empty close-up that the street pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class HotelEntrance2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelEntrance2.csb";

    static HotelEntrance2* create();
    bool init() override;

protected:
    HotelEntrance2() = default;
};
