#pragma once
// The reception counter of the hotel lobby (view 2), where the chapter ends. So far an empty
// close-up that the lobby pushes and the back button leaves.

#include "framework/CloseUpLayer.h"

class Counter2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Counter2.csb";

    static Counter2* create();
    bool init() override;

protected:
    Counter2() = default;
};
