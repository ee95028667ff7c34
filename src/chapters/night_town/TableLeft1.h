#pragma once
// The restaurant's left table: a broken dish that opens the hexagon puzzle; solved, a chicken lies
// there. Its place setting is the right table lock's clue.

#include "framework/CloseUpLayer.h"

class TableLeft1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableLeft1.csb";

    static TableLeft1* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TableLeft1() = default;

private:
    engine::ui::Widget* broken = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* chicken = nullptr;
};
