#pragma once
// The cow close-up of view 3.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Cow3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Cow3.csb";

    static Cow3* create();
    bool init() override;

protected:
    Cow3() = default;
};
