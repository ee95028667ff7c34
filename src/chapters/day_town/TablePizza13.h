#pragma once
// The pizza on the restaurant's left table (view 13): the pizza cutter (item 1072) cuts it into
// six slices; with the pizza lift (item 1084) selected a tapped slice is lifted, and it stays
// lifted only while the lift stays selected.

#include "framework/CloseUpLayer.h"

class TablePizza13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TablePizza13.csb";
    static constexpr int SLICES = 6;
    static constexpr int CUTS = 3;
    static constexpr float CUT_BLOCK = 6.0f;
    static constexpr float CUT_SCALE = 0.9426f;
    static constexpr float EASE_RATE = 2.0f;

    static TablePizza13* create();
    bool init() override;
    void update(float) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    // Tap on slice area k (0 to 5).
    void lift(int slice);

protected:
    TablePizza13() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* cuts[CUTS] = {};
    engine::ui::Widget* areas[SLICES] = {};
    engine::ui::Widget* lifted[SLICES] = {};
    bool cutting = false;
};
