#pragma once
// The bread on the waiter's cart at the beach (view 9): picked up as item 1046. The rim of the
// dish carries a row of rolls, long and round.

#include "framework/CloseUpLayer.h"

class BreadDish9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BreadDish9.csb";

    static BreadDish9* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BreadDish9() = default;
};
