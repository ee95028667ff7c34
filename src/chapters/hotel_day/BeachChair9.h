#pragma once
// The beach chair seen through the door (view 9). A glass case sits on it: a tap knocks on the
// glass until the hammer (item 1050) breaks it, which frees the call bell. Once the woman has been
// sent away with the float ring (item 1048 used), her glass (item 1053) lies on the chair.

#include "framework/CloseUpLayer.h"

namespace engine {
class ParticleSystemQuad;
}

class BeachChair9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachChair9.csb";
    static constexpr float KNOCK_PAUSE = 1.0f;
    static constexpr float BREAK_BLOCK = 2.0f;
    static constexpr float BREAK_DELAY = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float SLIDE_DISTANCE = 70.0f;
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr float SLIDE_RATE = 4.0f;
    static constexpr float SLIDE_PAUSE = 1.0f;

    static BeachChair9* create();
    ~BeachChair9() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    BeachChair9() = default;

private:
    void tapChair();
    void slideHint(engine::ui::Widget* slide);

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* glassCase = nullptr;
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ParticleSystemQuad* particle = nullptr;
};
