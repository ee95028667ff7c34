#pragma once
// The elephant (view 14).
#include "framework/CloseUpLayer.h"
class ElephantView14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ElephantView14.csb";
    static ElephantView14* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    ElephantView14() = default;
};
