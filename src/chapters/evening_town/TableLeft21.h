#pragma once
// The left table of the evening restaurant (view 21): its dish opens the stacking puzzle until
// the dish is laid (condition 2226); then the finished dish and a guest are shown instead.

#include "framework/CloseUpLayer.h"

class TableLeft21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableLeft21.csb";

    static TableLeft21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TableLeft21() = default;

private:
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* obj = nullptr;
    engine::ui::Widget* cake = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* item = nullptr;
};
