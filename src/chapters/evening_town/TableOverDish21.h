#pragma once
// The dish on the evening restaurant's far table (view 21): the worm (item 1130) to pick up, and
// the guest until the waiter is called (condition 2225).

#include "framework/CloseUpLayer.h"

class TableOverDish21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableOverDish21.csb";

    static TableOverDish21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TableOverDish21() = default;

private:
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* woman = nullptr;
};
