#pragma once
// The parasol by the beach chair (view 28): the big porcupinefish (item 1134) set on it bursts its
// float (condition 2236) and the close-up leaves behind a black fade. The fish stays in the bar
// until its other use, on the beach's turtle (condition 2237), is done too.

#include "framework/EveningCloseUp.h"

class Parasol28 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Parasol28.csb";
    static constexpr float BLOCK = 6.0f;
    static constexpr float FISH_FADE = 1.0f;
    static constexpr float FISH_HOLD = 1.0f;
    // After the burst, the wait before the black fade that takes the close-up away.
    static constexpr float BURST_HOLD = 1.0f;

    static Parasol28* create();
    bool init() override;
    void loadLayer() override {}
    bool canMix() override;
    void mix() override;

protected:
    Parasol28() = default;

private:
    void burst();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* fish = nullptr;
    engine::ui::Widget* ukiwa = nullptr;
    bool used = false;
};
