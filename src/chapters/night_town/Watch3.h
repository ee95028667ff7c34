#pragma once
// The watch of the man on the left wall (view 3): a picture, left with the back button.

#include "framework/CloseUpLayer.h"

class Watch3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Watch3.csb";

    static Watch3* create();
    ~Watch3() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}

protected:
    Watch3() = default;
};
