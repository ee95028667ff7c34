#pragma once
// The bath tub of the back view (view 28): the fishing rod (item 1122) fishes the porcupinefish
// (item 1133) out of it; the fish floats there until the rod is used.

#include "framework/EveningCloseUp.h"

class BathTab28 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BathTab28.csb";
    static constexpr float BLOCK = 3.2f;
    static constexpr float LINE_X = 0.0f;
    static constexpr float LINE_Y = -268.0f;
    static constexpr float LINE_TIME = 2.0f;
    static constexpr float LINE_RATE = 2.0f;
    static constexpr float LINE_HOLD = 1.0f;
    static constexpr float CATCH_FADE = 0.2f;

    static BathTab28* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

protected:
    BathTab28() = default;

private:
    void land();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* line = nullptr;
    engine::ui::Widget* floating = nullptr;
    bool fishing = false;
};
