// BeachView19.h
#pragma once
// The beach view and the ball rally of the left view (view 19).
#include "framework/CloseUpLayer.h"
class BeachView19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachView19.csb";
    static BeachView19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    BeachView19() = default;
};
