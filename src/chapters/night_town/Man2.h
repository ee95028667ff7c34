#pragma once
// The close-up of the man and the pug by the square, view 2.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Man2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Man2.csb";

    static Man2* create();
    bool init() override;

protected:
    Man2() = default;
};
