#pragma once
// The rubbish bin of view 22, where the banana lies.
#include "framework/CloseUpLayer.h"
class Trash22 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Trash22.csb";
    static Trash22* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Trash22() = default;
};
