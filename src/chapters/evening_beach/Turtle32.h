#pragma once
// The turtle on the evening beach's back view.
#include "framework/CloseUpLayer.h"
class Turtle32 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Turtle32.csb";
    static Turtle32* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Turtle32() = default;
};
