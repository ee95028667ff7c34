#pragma once
// The turned counter chair; the ink lies under it.

#include "framework/CloseUpLayer.h"

class CounterChair1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "CounterChair1.csb";

    static CounterChair1* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    CounterChair1() = default;
};
