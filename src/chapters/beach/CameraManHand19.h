#pragma once
// The cameraman's hand (view 19): the camera (item 1086) handed to him is used up, and he gives
// the binoculars (item 1105) in exchange.

#include "framework/CloseUpLayer.h"

class CameraManHand19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "CameraManHand19.csb";
    static constexpr float BLOCK_TIME = 2.2f;
    static constexpr float SHUTTER_DELAY = 1.0f;
    static constexpr float CAMERA_FADE = 1.0f;
    static constexpr float EXCHANGE_WAIT = 1.0f;

    static CameraManHand19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

protected:
    CameraManHand19() = default;

private:
    engine::ui::Widget* camera = nullptr;
    engine::ui::Widget* touchSpot = nullptr;
    bool exchanging = false;
};
