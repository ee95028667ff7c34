#pragma once
// The fence of the back view (view 24), the hub of the fence group. While the bus stands before
// it the mop's spot ("clean_touch") leads to Mop24; once the mop tip (item 1140) is used there the
// bus leaves: 3 s on it fades out over 1 s and, 1 s later, a black fade pushes the bus stop
// (BusStation23) at its dark moment. Once the bus has left (2232) the blue box and the gate to the
// evening beach are in reach, and the spot leads to the foot of the fence.

#include "framework/EveningCloseUp.h"

class FenceView24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "FenceView24.csb";
    static constexpr float TABLET_DROP = 50.0f;
    static constexpr float BUS_WAIT = 3.0f;
    static constexpr float BUS_FADE = 1.0f;
    static constexpr float BUS_REST = 1.0f;

    static FenceView24* create();
    bool init() override;
    void loadLayer() override;
    // Pushes the bus stop above this close-up, which stays.
    void close();

    engine::ui::Widget* clean = nullptr;
    engine::ui::Widget* fence1 = nullptr;
    engine::ui::Widget* bus = nullptr;
    engine::ui::Widget* ice = nullptr;
    engine::ui::Widget* fence = nullptr;
    engine::ui::Widget* box = nullptr;
    engine::ui::Widget* cleanTouch = nullptr;
    engine::ui::Widget* flower = nullptr;

protected:
    FenceView24() = default;

private:
    void depart();
    // One departure per showing: a redraw during one starts no second.
    bool departing = false;
};
