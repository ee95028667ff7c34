#pragma once
// The shell on the sand of the evening beach's left view.
#include "framework/CloseUpLayer.h"
class ShallFloor31 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ShallFloor31.csb";
    static ShallFloor31* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    ShallFloor31() = default;
};
