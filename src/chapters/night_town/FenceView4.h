#pragma once
// The fence close-up of view 4.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class FenceView4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FenceView4.csb";

    static FenceView4* create();
    bool init() override;

protected:
    FenceView4() = default;
};
