#pragma once
// The front door of the hotel room by day (view 9), open on the beach: the beach chair with its
// glass case, the parasol with the woman under it and, once the bell has rung (2101), the waiter
// with the bread cart. The first drawing after the bell records his coming (2102) and fades him
// in 3 s later; the bread on his cart is picked up in the bread dish's close-up.

#include "framework/CloseUpLayer.h"

class Door9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Door9.csb";
    static constexpr float WAITER_DELAY = 3.0f;
    static constexpr float WAITER_FADE = 1.0f;

    static Door9* create();
    ~Door9() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Door9() = default;

private:
    ObjectLayer* parasolCloseUp() const;
    void waiterArrives();

    engine::ui::Widget* chair = nullptr;
    engine::ui::Widget* parasol = nullptr;
    engine::ui::Widget* open = nullptr;
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* glassCase = nullptr;
    engine::ui::Widget* waiter = nullptr;
    engine::ui::Widget* bread = nullptr;
    engine::ui::Widget* waiterTouch = nullptr;
};
