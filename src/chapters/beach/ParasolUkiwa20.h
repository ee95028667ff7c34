#pragma once
// The float ring by the parasol (view 20), a still picture: the shapes printed round it are the
// red cooler box's answer.

#include "framework/CloseUpLayer.h"

class ParasolUkiwa20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ParasolUkiwa20.csb";

    static ParasolUkiwa20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    ParasolUkiwa20() = default;
};
