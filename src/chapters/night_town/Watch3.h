#pragma once
// The watch close-up of view 3.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Watch3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Watch3.csb";

    static Watch3* create();
    bool init() override;

protected:
    Watch3() = default;
};
