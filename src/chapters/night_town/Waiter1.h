#pragma once
// The waiter at the restaurant's centre table, the rifle scope in his hand to take.

#include "framework/CloseUpLayer.h"

class Waiter1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Waiter1.csb";

    static Waiter1* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Waiter1() = default;
};
