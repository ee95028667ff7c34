#pragma once
// The telephone box close-up of view 3.
// So far an empty close-up that the room pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class TelephoneBox3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneBox3.csb";

    static TelephoneBox3* create();
    bool init() override;

protected:
    TelephoneBox3() = default;
};
