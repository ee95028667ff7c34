// Chair17.h
#pragma once
// The chair under the parasol of the beach front (view 17).
#include "framework/CloseUpLayer.h"
class Chair17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Chair17.csb";
    static Chair17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Chair17() = default;
};
