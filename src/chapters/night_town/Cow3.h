#pragma once
// The cow close-up of view 3.
// So far a close-up that the room pushes and the back button leaves; drawn once the red brush
// (item 1003) is used, it records that the cow has gone (condition 2096). Its scene comes later.

#include "framework/CloseUpLayer.h"

class Cow3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Cow3.csb";

    static Cow3* create();
    bool init() override;
    void loadLayer() override;

protected:
    Cow3() = default;
};
