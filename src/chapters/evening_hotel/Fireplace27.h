#pragma once
// The fire of the evening hotel's fireplace (view 27): the fire extinguisher (item 1123) on the
// fire sprays it out over 5 s; the nipper (item 1162) lies behind it. The fire's tap area lies
// over the nipper, so the nipper is out of reach until the fire is out.

#include "framework/EveningCloseUp.h"

namespace engine {
class ParticleSystemQuad;
}

class Fireplace27 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Fireplace27.csb";
    static constexpr float BLOCK = 5.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float FIRE_WAIT = 1.0f;
    static constexpr float FIRE_FADE = 1.0f;
    static constexpr float ACTION_WAIT = 2.0f;

    static Fireplace27* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* nipper = nullptr;
    engine::ui::Widget* fire = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ParticleSystemQuad* particle = nullptr;

protected:
    Fireplace27() = default;
};
