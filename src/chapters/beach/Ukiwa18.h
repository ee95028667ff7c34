#pragma once
// The swim ring hanging at the hut (view 18): a picture only.

#include "framework/CloseUpLayer.h"

class Ukiwa18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Ukiwa18.csb";

    static Ukiwa18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Ukiwa18() = default;
};
