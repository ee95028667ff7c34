#pragma once
// The town map of view 22.
#include "framework/CloseUpLayer.h"
class Map22 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Map22.csb";
    static Map22* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Map22() = default;
};
