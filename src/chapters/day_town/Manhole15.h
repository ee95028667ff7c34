#pragma once
// The manhole (view 15).
#include "framework/CloseUpLayer.h"
class Manhole15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Manhole15.csb";
    static Manhole15* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Manhole15() = default;
};
