#pragma once
// The restaurant's counter (view 13): the coffee, open while the waiter stands behind the
// counter, and the counter bell, shown once the woman guest has moved to the left table.

#include "framework/CloseUpLayer.h"

class Counter13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Counter13.csb";

    static Counter13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Counter13() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* waiter = nullptr;
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* bell = nullptr;
    engine::ui::Widget* empty = nullptr;
};
