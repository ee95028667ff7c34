#pragma once
// The bus close-up of view 3.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Bus3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bus3.csb";

    static Bus3* create();
    bool init() override;

protected:
    Bus3() = default;
};
