#pragma once
// The diver at the bathroom door of the evening hotel's back view.
#include "framework/CloseUpLayer.h"
class Diver28 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Diver28.csb";
    static Diver28* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Diver28() = default;
};
