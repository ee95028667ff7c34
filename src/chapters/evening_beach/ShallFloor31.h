#pragma once
// The shell on the sand (view 31): the screwdriver (item 1135) prises it open onto the fork tip
// (item 1137). The shell lies there from the start of play (2239).

#include "framework/EveningCloseUp.h"

class ShallFloor31 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "ShallFloor31.csb";
    static constexpr float BLOCK = 3.0f;
    static constexpr float STEP = 1.0f;

    static ShallFloor31* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* driver = nullptr;
    engine::ui::Widget* shell = nullptr;
    engine::ui::Widget* open = nullptr;
    engine::ui::Widget* item = nullptr;

protected:
    ShallFloor31() = default;

    bool opening = false;
};
