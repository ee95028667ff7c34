#pragma once
// The free bed of the bed wall (view 10): the swim ring (item 1047) lies on it until picked up.

#include "framework/CloseUpLayer.h"

class Bed10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bed10.csb";

    static Bed10* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Bed10() = default;
};
