#pragma once
// The centre of the fence: the rifle used here looks through its sight, at the target while it
// stands and at the container ship once it is down. The rifle stays in the bar.

#include "framework/CloseUpLayer.h"

class FenceCenter4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FenceCenter4.csb";
    static constexpr float ACTION_FADE = 0.5f;
    static constexpr float ACTION_WAIT = 0.5f;
    static constexpr float SIGHT_FADE = 0.5f;
    static constexpr float FIRST_USE = 2.5f;
    static constexpr float AGAIN_USE = 1.5f;

    static FenceCenter4* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

protected:
    FenceCenter4() = default;

private:
    void lookThroughSight();

    engine::ui::Widget* safer = nullptr;
    engine::ui::Widget* touchTarget = nullptr;
    engine::ui::Widget* action = nullptr;
};
