#pragma once
// The telephone ringing at the chapter's end: 3 s after it is pushed a bell rings and the view
// shakes, the door opens with a line of text, and the chapter's escape leads to the day town.

#include "framework/CloseUpLayer.h"

class Telephone11 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Telephone11.csb";
    static constexpr int LINE_SENTENCE = 88;
    static constexpr float RING_AT = 3.0f;
    static constexpr float DELAYS_AT = 5.0f;
    static constexpr float DOOR_AFTER = 2.0f;
    static constexpr float ESCAPE_AFTER = 4.5f;
    static constexpr float ZOOM_SCALE = 3.0f;
    static constexpr float ZOOM_TIME = 4.0f;
    static constexpr float ZOOM_RATE = 2.0f;
    static constexpr float OVERLAY_FADE = 4.0f;
    static constexpr float OVERLAY_HOLD = 1.5f;

    static Telephone11* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

    // The chapter's end: zoom, black, music out, a new play scene.
    void escape();

    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* label = nullptr;
    engine::ui::Widget* open = nullptr;

protected:
    Telephone11() = default;
};
