#pragma once
// The table bell of the evening restaurant's right table (view 21): rung once the wine is open,
// it calls the waiter (condition 2225) and leaves under a black fade; before that it only knocks.

#include "framework/CloseUpLayer.h"

class TableRightBell21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableRightBell21.csb";
    static constexpr float RING_BLOCK = 5.0f;
    static constexpr float FADE_AFTER = 1.0f;
    static constexpr float KNOCK_PAUSE = 1.0f;
    static constexpr float TABLET_Y = 642.5f;

    static TableRightBell21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    using ObjectLayer::close;
    // Pops the bell at once, only while it is on top.
    void close();

protected:
    TableRightBell21() = default;

private:
    void tapBell();

    engine::ui::Widget* spot = nullptr;
    engine::ui::Widget* bell = nullptr;
    engine::ui::Widget* wine = nullptr;
    bool rung = false;
};
