#pragma once
// The right table of the evening restaurant (view 21): the corked bottle opens the wine close-up
// and the table bell the bell close-up. Back here, the uncorked bottle pours the wine once
// (condition 2229) and the rung bell brings the waiter once (condition 2228); each condition is
// recorded before its fade, so leaving meanwhile shows the end on the next visit.

#include "framework/CloseUpLayer.h"

class TableRight21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableRight21.csb";

    static TableRight21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TableRight21() = default;

private:
    engine::ui::Widget* bell = nullptr;
    engine::ui::Widget* bottle = nullptr;
    engine::ui::Widget* waiter = nullptr;
    engine::ui::Widget* wine = nullptr;
    engine::ui::Widget* cork = nullptr;
};
