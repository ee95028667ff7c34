#pragma once
// The parasol table of view 24.
#include "framework/CloseUpLayer.h"
class ParasolView24 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ParasolView24.csb";
    static ParasolView24* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    ParasolView24() = default;
};
