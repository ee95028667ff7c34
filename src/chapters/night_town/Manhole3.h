#pragma once
// The manhole close-up of view 3.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Manhole3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Manhole3.csb";

    static Manhole3* create();
    bool init() override;

protected:
    Manhole3() = default;
};
