#pragma once
// The guitarist of view 24.
#include "framework/CloseUpLayer.h"
class Guitarist24 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Guitarist24.csb";
    static Guitarist24* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Guitarist24() = default;
};
