#pragma once
// The three-wheeler close-up of view 1.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Tuktuk1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Tuktuk1.csb";

    static Tuktuk1* create();
    bool init() override;

protected:
    Tuktuk1() = default;
};
