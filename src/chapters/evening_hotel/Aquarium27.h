#pragma once
// The aquarium beside the evening hotel's fireplace (view 27): the fish net (item 1159) in the
// water fishes out the bonus collectible 1205, which has no pick-up of its own.

#include "framework/EveningCloseUp.h"

class Aquarium27 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Aquarium27.csb";
    static constexpr float BLOCK = 2.2f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float CATCH_FADE = 0.2f;

    static Aquarium27* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* fire = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* flower = nullptr;
    engine::ui::Widget* action = nullptr;

protected:
    Aquarium27() = default;

    void landCatch();

    // The net is in the water: the item is used up only at the catch, so a second drop before
    // it must not start another.
    bool fishing = false;
};
