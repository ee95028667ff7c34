#pragma once
// The overgrown back door of view 12.
#include "framework/CloseUpLayer.h"
class Leaf12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Leaf12.csb";
    static Leaf12* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Leaf12() = default;
};
