#pragma once
// The flag close-up of view 4.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class VeldriaFlag4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "VeldriaFlag4.csb";

    static VeldriaFlag4* create();
    bool init() override;

protected:
    VeldriaFlag4() = default;
};
