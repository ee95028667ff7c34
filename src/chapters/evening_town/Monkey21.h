#pragma once
// The monkey of view 21: it takes the banana (item 1149) and lets go of its flower (item 1116);
// the peel (item 1124) then lies at its feet. Behind it the street as progress leaves it.

#include "framework/CloseUpLayer.h"

class Monkey21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Monkey21.csb";
    static constexpr float TRADE_BLOCK = 2.2f;
    static constexpr float SOUND_DELAY = 1.0f;
    static constexpr float FADE = 1.0f;
    static constexpr float HOLD = 1.0f;

    static Monkey21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    Monkey21() = default;

private:
    engine::ui::Widget* banana = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* peel = nullptr;
    engine::ui::Widget* bike = nullptr;
    engine::ui::Widget* girl_left = nullptr;
    engine::ui::Widget* flower_floor = nullptr;
    engine::ui::Widget* flower_hand = nullptr;
    engine::ui::Widget* man_center = nullptr;
    engine::ui::Widget* mark = nullptr;
    engine::ui::Widget* woman_center = nullptr;
    engine::ui::Widget* woman_right = nullptr;
    // The banana stays in the bar until the trade ends: a second drop meanwhile does nothing.
    bool trading = false;
};
