#pragma once
// The flat beach ball on the sand below the beach view (view 19): the air pump (item 1108) used on
// it pumps it up, which makes the beach view's ball rally possible; the close-up then closes
// itself under a black fade.

#include "framework/CloseUpLayer.h"

class BeachFloorBall19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachFloorBall19.csb";
    // Input and the header and footer stay off past the first serve's shot of the beach view.
    static constexpr float BLOCK_TIME = 11.0f;
    static constexpr float PUMP_FADE = 1.0f;
    static constexpr float PUMP_WAIT = 1.0f;
    static constexpr float BALL_FADE = 3.0f;
    static constexpr int BLINKS = 4;
    static constexpr float BLINK_HALF = 0.5f;
    static constexpr float CLOSE_WAIT = 4.0f;

    static BeachFloorBall19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    bool canMix() override;
    void mix() override;

protected:
    BeachFloorBall19() = default;

private:
    void pump();

    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* airpomp = nullptr;
    engine::ui::Widget* actionBlink = nullptr;
    engine::ui::Widget* ball = nullptr;
    bool pumping = false;
};
