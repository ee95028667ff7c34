#pragma once
// The lantern, on tablets only (view 16).
#include "framework/CloseUpLayer.h"
class Chouchin16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Chouchin16.csb";
    static Chouchin16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Chouchin16() = default;
};
