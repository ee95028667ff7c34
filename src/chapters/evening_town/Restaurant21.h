#pragma once
// The restaurant of view 21, the hub of its tables.
#include "framework/CloseUpLayer.h"
class Restaurant21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Restaurant21.csb";
    static Restaurant21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Restaurant21() = default;
};
