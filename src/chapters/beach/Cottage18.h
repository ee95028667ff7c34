// Cottage18.h
#pragma once
// The cottage of the beach's right view (view 18).
#include "framework/CloseUpLayer.h"
class Cottage18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Cottage18.csb";
    static Cottage18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Cottage18() = default;
};
