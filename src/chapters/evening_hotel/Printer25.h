#pragma once
// The printer of the front view (view 25): the empty paper (item 1126) fed in comes out 6 s later
// as the music sheet (item 1156). Nothing is recorded but the two items; the close-up stays.

#include "framework/EveningCloseUp.h"

class Printer25 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Printer25.csb";
    static constexpr float BLOCK = 6.0f;
    static constexpr float SOUND_DELAY = 2.0f;
    static constexpr float FEED_FADE = 1.0f;
    static constexpr float FEED_HOLD = 1.0f;
    static constexpr float FEED_SCALE = 0.9494f;
    static constexpr float FEED_SCALE_TIME = 1.0f;
    static constexpr float FEED_REST = 0.5f;
    // The sheet's steps out of the printer: each scale, reached in STEP_TIME and held STEP_HOLD.
    static constexpr float SHEET_STEPS[] = {0.9473f, 0.9573f, 0.9673f};
    static constexpr float STEP_TIME = 0.2f;
    static constexpr float STEP_HOLD = 0.3f;
    static constexpr float SHEET_LAST_TIME = 0.5f;
    static constexpr float SHEET_REST = 0.5f;
    static constexpr float SHEET_FADE = 0.2f;

    static Printer25* create();
    bool init() override;
    void loadLayer() override {}
    bool canMix() override;
    void mix() override;

protected:
    Printer25() = default;

private:
    void printSheet();
    void handOver();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* paper = nullptr;
    engine::ui::Widget* sheet = nullptr;
    // Once the paper is in, a second use finds the printer busy.
    bool printing = false;
};
