#pragma once
// The mop spot of the fence (view 24): the bond (item 1154) goes on the fence first (2234; the
// bond leaves the bar only at the last of its four uses), then the mop tip (item 1140) sticks to
// it and the close-up leaves behind a black fade with the cart's sound, which sends the bus away
// (FenceView24). The tip before the bond has fully set drops off and stays in the bar.

#include "framework/EveningCloseUp.h"

class Mop24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Mop24.csb";
    static constexpr float BOND_FADE = 1.0f;
    static constexpr float BOND_BLOCK = 1.0f;
    static constexpr float STICK_FADE = 1.0f;
    static constexpr float STICK_REST = 1.0f;
    // Covers the whole departure, the bus stop's own sequence included.
    static constexpr float STICK_BLOCK = 25.0f;
    static constexpr float DROP_BLOCK = 2.0f;
    // Where the tip rests, and is put back after a failed try.
    static constexpr float REST_ROTATION = -15.0f;
    static constexpr float REST_Y = 53.35f;

    static Mop24* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;
    // The black fade; on the black screen this close-up is popped and the cart drives off.
    void close();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* bond = nullptr;
    engine::ui::Widget* mop = nullptr;

protected:
    Mop24() = default;

private:
    void putBond();
    void putMop();
    void dropMop();
    // A try of the tip is under way: a second before it ends starts nothing.
    bool trying = false;
};
