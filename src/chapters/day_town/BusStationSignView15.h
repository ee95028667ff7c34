#pragma once
// The bus stop's sign (view 15), shown once the bus has left; a tap brings it close.

#include "framework/CloseUpLayer.h"

class BusStationSignView15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BusStationSignView15.csb";

    static BusStationSignView15* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BusStationSignView15() = default;
};
