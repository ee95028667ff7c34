#pragma once
// The guitarist close-up of view 4.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Guitarist4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Guitarist4.csb";

    static Guitarist4* create();
    bool init() override;

protected:
    Guitarist4() = default;
};
