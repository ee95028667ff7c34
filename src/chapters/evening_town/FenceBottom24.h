#pragma once
// The foot of the fence (view 24): the nipper (item 1162) cuts the wire, which frees the flower,
// the bonus collectible 1202. Before the cut the flower may be in sight but takes no touch.

#include "framework/EveningCloseUp.h"

class FenceBottom24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "FenceBottom24.csb";
    static constexpr float CUT_BLOCK = 3.5f;
    static constexpr float ACTION_FADE_IN = 1.0f;
    static constexpr float ACTION_REST = 1.0f;
    static constexpr float ACTION_FADE_OUT = 0.5f;

    static FenceBottom24* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* flower = nullptr;
    engine::ui::Widget* fence1 = nullptr;
    engine::ui::Widget* action = nullptr;

protected:
    FenceBottom24() = default;
};
