#pragma once
// The street beyond the square, view 2.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class OverThere2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "OverThere2.csb";

    static OverThere2* create();
    bool init() override;

protected:
    OverThere2() = default;
};
