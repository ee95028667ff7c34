#pragma once
// The magician close-up of view 1.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Magician1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Magician1.csb";

    static Magician1* create();
    bool init() override;

protected:
    Magician1() = default;
};
