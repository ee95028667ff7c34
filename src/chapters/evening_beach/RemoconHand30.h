#pragma once
// The cameraman's hand with the remote control (view 30): a press calls the drone (2240); the
// close-up leaves under a black fade and the drone's close-up (Drone31) is pushed over the room,
// where it lands (2241). From then on the button is gone.

#include "framework/EveningCloseUp.h"

class RemoconHand30 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "RemoconHand30.csb";
    static constexpr float BLOCK = 17.5f;
    static constexpr float OBJ_FADE = 0.5f;
    static constexpr float CLOSE_WAIT = 1.0f;
    static constexpr float DRONE_DELAY = 0.1f;

    static RemoconHand30* create();
    bool init() override;
    void loadLayer() override;
    // The black fade 1 s later; on the black screen this close-up leaves and the drone comes.
    void close();

    engine::ui::Widget* obj = nullptr;
    engine::ui::Widget* touch = nullptr;

protected:
    RemoconHand30() = default;
    void press();

    bool pressed = false;
};
