#pragma once
// The label of the opened bottle on the far table; its glasses are a clue of the juice lock.

#include "framework/CloseUpLayer.h"

class BottleLabel1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BottleLabel1.csb";

    static BottleLabel1* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BottleLabel1() = default;

private:
    engine::ui::Widget* woman = nullptr;
};
