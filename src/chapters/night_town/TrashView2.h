#pragma once
// The rubbish corner close-up of view 2.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class TrashView2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TrashView2.csb";

    static TrashView2* create();
    bool init() override;

protected:
    TrashView2() = default;
};
