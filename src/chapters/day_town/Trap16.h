#pragma once
// The trap (view 16).
#include "framework/CloseUpLayer.h"
class Trap16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Trap16.csb";
    static Trap16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Trap16() = default;
};
