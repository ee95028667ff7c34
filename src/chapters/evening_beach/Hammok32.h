#pragma once
// The hammock on the evening beach's back view, whose cut starts the closing sequence.
#include "framework/CloseUpLayer.h"
class Hammok32 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Hammok32.csb";
    static Hammok32* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Hammok32() = default;
};
