#pragma once
// The hotel reception of view 2: the receptionist, a guest at the counter, the call bell and the
// message shown at the chapter's end. The signature on the register (item 1032 used) ends the
// chapter: the message, then the escape sequence and a new play scene in the hotel at night.

#include "framework/CloseUpLayer.h"

class Counter2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Counter2.csb";
    static constexpr float RECEPTIONIST_WAIT = 1.0f;
    static constexpr float RECEPTIONIST_FADE = 1.0f;
    static constexpr float MESSAGE_SHOW = 2.0f;
    static constexpr float MESSAGE_HIDE = 4.0f;
    static constexpr float ZOOM_TIME = 4.0f;
    static constexpr float ZOOM_SCALE = 3.0f;
    static constexpr float ZOOM_RATE = 2.0f;
    static constexpr float OVERLAY_FADE = 4.0f;
    static constexpr float OVERLAY_HOLD = 1.5f;

    static Counter2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    // The escape sequence of the chapter; run once by the chapter end's timer.
    void escape();

protected:
    Counter2() = default;

private:
    engine::ui::Widget* waiter = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* bell = nullptr;
    engine::ui::Widget* label = nullptr;
    // The chapter end starts once, however often the counter is redrawn.
    bool ending = false;
};
