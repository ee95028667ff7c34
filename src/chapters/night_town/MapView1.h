#pragma once
// The map close-up of view 1.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class MapView1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MapView1.csb";

    static MapView1* create();
    bool init() override;

protected:
    MapView1() = default;
};
