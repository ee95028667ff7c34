#pragma once
// The elephant's nose (view 31): the bond (item 1154, 2235) readies it for the broken brush (item
// 1144), whose piece then stays; with the paints already used, a black-out follows. Once the art
// is done, a tap on the nose takes the new brush (item 1147).

#include "framework/EveningCloseUp.h"

class ElephantNose31 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "ElephantNose31.csb";
    static constexpr float TAKE_BLOCK = 0.4f;
    static constexpr float TAKE_FADE = 0.2f;
    static constexpr float BOND_FADE = 1.0f;
    static constexpr float BOND_BLOCK = 1.0f;
    static constexpr float FIX_STEP = 1.0f;
    static constexpr float FIX_BLOCK_PAINTED = 7.0f;
    static constexpr float FIX_BLOCK = 1.0f;
    static constexpr float FALL_BLOCK = 2.0f;
    static constexpr float FALL_STEP = 0.5f;
    static constexpr float FALL_DROP = -100.0f;
    static constexpr float FALL_ANGLE = -10.0f;
    static constexpr float PARTS_Y = 494.0f;
    static constexpr float BLACK_STEP = 1.0f;
    static constexpr float BLACK_HOLD = 2.0f;

    static ElephantNose31* create();
    ~ElephantNose31() override;
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;
    // Not a pop: the play scene's overlay blacks the screen out and back with the witch's sound.
    void close();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* bond = nullptr;
    engine::ui::Widget* parts = nullptr;
    engine::ui::Widget* art = nullptr;
    engine::ui::Widget* broken = nullptr;

protected:
    ElephantNose31() = default;
    void tapNose();
    void takeNewBrush();

    bool taking = false;
};
