#pragma once
// The fence of view 16, the hub of the chapter's end: while the bus stands in front of it its
// spot opens the bus's tire, after it the fence itself; the box on the fence shows and opens
// once the bus has gone. Two pictures blink in a fixed order of six, every 16 s while it is open.

#include <array>

#include "framework/CloseUpLayer.h"

class FenceView16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FenceView16.csb";
    // The order of the blinks, each the picture "1" or "2".
    static constexpr std::array<int, 6> BLINKS = {1, 2, 2, 1, 2, 1};
    static constexpr double BLINK_START = 1.0;
    static constexpr double BLINK_STEP = 2.2;
    static constexpr float BLINK_FADE = 0.5f;
    static constexpr float BLINK_HOLD = 1.0f;
    static constexpr float CYCLE_REST = 2.0f;

    static FenceView16* create();
    ~FenceView16() override;
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    // One cycle of the blinking; the last blink starts the next.
    void action();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* bus = nullptr;
    engine::ui::Widget* box = nullptr;
    engine::ui::Widget* blink1 = nullptr;
    engine::ui::Widget* blink2 = nullptr;

protected:
    FenceView16() = default;
};
