#pragma once
// The parasol over the stand of the back view (view 24). Pressing the parasol shows it pressed
// ("empty") with a soft sound while the finger stays; the swim ring (item 1152) closes it at
// touch-down. The stand ("stand") opens ParasolOpen24 while the parasol is open, ParasolClose24
// once it is closed. Closing it over the ice (item 1143 on the stand) shows the key (item 1141).

#include "framework/EveningCloseUp.h"

class ParasolView24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "ParasolView24.csb";
    static constexpr float CLOSE_BLOCK = 1.0f;
    static constexpr float CLOSE_FADE = 1.0f;

    static ParasolView24* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* bus = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* open = nullptr;
    engine::ui::Widget* ice = nullptr;
    engine::ui::Widget* key = nullptr;
    engine::ui::Widget* emptyIce = nullptr;
    engine::ui::Widget* empty = nullptr;
    engine::ui::Widget* stand = nullptr;

protected:
    ParasolView24() = default;
};
