#pragma once
// The artist's palette (view 31): the paints (item 1125) go on it and it shows red.

#include "framework/EveningCloseUp.h"

class Pallet31 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Pallet31.csb";
    static constexpr float PAINT_TIME = 1.0f;

    static Pallet31* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* red = nullptr;

protected:
    Pallet31() = default;
};
