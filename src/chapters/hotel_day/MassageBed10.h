#pragma once
// The massage bed of view 10.
#include "framework/CloseUpLayer.h"
class MassageBed10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MassageBed10.csb";
    static MassageBed10* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    MassageBed10() = default;
};
