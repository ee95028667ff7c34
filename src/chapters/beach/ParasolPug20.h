#pragma once
// The pug on the parasol of view 20, where the pitching machine's ball lands.
#include "framework/CloseUpLayer.h"
class ParasolPug20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ParasolPug20.csb";
    static ParasolPug20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    ParasolPug20() = default;
};
