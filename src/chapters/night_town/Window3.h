#pragma once
// A picture of the bus window; left with the back button.

#include "framework/CloseUpLayer.h"

class Window3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Window3.csb";

    static Window3* create();
    ~Window3() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}

protected:
    Window3() = default;
};
