#pragma once
// The target seen through the rifle's sight, with a fire button: with the cork loaded and the
// target in the sight, a shot hits it and the view closes under a black fade.

#include "chapters/night_town/SightView.h"

namespace engine::ui {
class Button;
}

class Safer4 : public SightView {
public:
    static constexpr const char* LAYER_NAME = "Safer4.csb";
    // The field's centre in the sight window must lie strictly inside this box for a hit.
    static constexpr float HIT_MIN_X = 88.0f;
    static constexpr float HIT_MAX_X = 527.0f;
    static constexpr float HIT_MIN_Y = 427.0f;
    static constexpr float HIT_MAX_Y = 1199.0f;
    static constexpr float RELOAD_TIME = 0.5f;

    static Safer4* create();
    bool init() override;
    // Pops the view under a black cross-fade.
    void close();

    static bool isHit(float x, float y);

private:
    Safer4() = default;
    void fire();

    engine::ui::Button* fireButton = nullptr;
    bool hit = false;
};
