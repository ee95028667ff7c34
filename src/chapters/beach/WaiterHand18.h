#pragma once
// The waiter's hand at the café table (view 18), holding the ice pick (item 1094) to take.

#include "framework/CloseUpLayer.h"

class WaiterHand18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WaiterHand18.csb";

    static WaiterHand18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    WaiterHand18() = default;

private:
    engine::ui::Widget* item = nullptr;
};
