#pragma once
// The tag of the empty beach chair (view 20), a picture with nothing to tap: the three shells
// printed on it are the radio lock's answer.

#include "framework/CloseUpLayer.h"

class BeachChairTag20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachChairTag20.csb";

    static BeachChairTag20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BeachChairTag20() = default;
};
