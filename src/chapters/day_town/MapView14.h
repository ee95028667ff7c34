#pragma once
// The map by the elephant (view 14).
#include "framework/CloseUpLayer.h"
class MapView14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MapView14.csb";
    static MapView14* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    MapView14() = default;
};
