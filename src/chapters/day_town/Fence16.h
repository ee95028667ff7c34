#pragma once
// The fence of view 16 once the bus has gone: the cutter (item 1082) cuts it and the chapter's
// escape follows, into the beach.

#include "framework/CloseUpLayer.h"

class Fence16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Fence16.csb";
    static constexpr float BLOCK_TIME = 10.0f;
    static constexpr float ACTION_FADE_IN = 1.0f;
    static constexpr float CUT_AT = 2.0f;
    static constexpr float ACTION_FADE_OUT = 0.5f;
    static constexpr float ESCAPE_AFTER = 1.0f;
    static constexpr float TABLET_RAISE = 100.0f;
    static constexpr float ZOOM_SCALE = 3.0f;
    static constexpr float ZOOM_TIME = 4.0f;
    static constexpr float ZOOM_RATE = 2.0f;
    static constexpr float OVERLAY_FADE = 4.0f;
    static constexpr float OVERLAY_HOLD = 1.5f;

    static Fence16* create();
    ~Fence16() override;
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    // The chapter's end: zoom, black, music out, a new play scene.
    void escape();

    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* fence = nullptr;

protected:
    Fence16() = default;
};
