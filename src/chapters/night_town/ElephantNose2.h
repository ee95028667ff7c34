#pragma once
// The elephant's nose on the street (view 2), holding the heel part (item 1016).

#include "framework/CloseUpLayer.h"

class ElephantNose2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ElephantNose2.csb";

    static ElephantNose2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
    using ObjectLayer::close;
    void close();

protected:
    ElephantNose2() = default;
};
