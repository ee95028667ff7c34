#pragma once
// The waiter behind the bar (view 20), there once the bar's bell has called him: he holds out the
// shaker (item 1101) to pick up.

#include "framework/CloseUpLayer.h"

class BarWaiter20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BarWaiter20.csb";

    static BarWaiter20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BarWaiter20() = default;

private:
    engine::ui::Widget* shaker = nullptr;
};
