#pragma once
// The bathtub of the evening hotel's back view.
#include "framework/CloseUpLayer.h"
class BathTab28 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BathTab28.csb";
    static BathTab28* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    BathTab28() = default;
};
