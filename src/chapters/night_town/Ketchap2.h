#pragma once
// The ketchup stand close-up of view 2.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Ketchap2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Ketchap2.csb";

    static Ketchap2* create();
    bool init() override;

protected:
    Ketchap2() = default;
};
