// Boat18.h
#pragma once
// The boat of the beach's right view (view 18).
#include "framework/CloseUpLayer.h"
class Boat18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Boat18.csb";
    static Boat18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Boat18() = default;
};
