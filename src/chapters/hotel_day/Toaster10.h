#pragma once
// The toaster on the right bedside chest (view 10). The bread (item 1046) goes in once for good;
// from then on a tap presses the lever and the two slices pop up six times, one at a time, in a
// fixed order: the clue to the television board's centre lock. A run lasts 14 s, during which
// the toaster takes no taps; it stops with the close-up.

#include <array>

#include "framework/CloseUpLayer.h"

class Toaster10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Toaster10.csb";
    // The slice ("1" or "2") of each pop, first to last.
    static constexpr std::array<int, 6> POP_ORDER = {1, 2, 2, 1, 2, 1};
    static constexpr float BREAD_IN = 1.0f;
    static constexpr float LEVER_FADE = 1.0f;
    static constexpr float FIRST_POP = 1.5f;
    static constexpr float POP_INTERVAL = 2.0f;
    static constexpr float POP_HEIGHT = 180.0f;
    static constexpr float POP_UP = 0.5f;
    static constexpr float POP_DOWN = 1.0f;
    static constexpr float EASE_RATE = 2.0f;

    static Toaster10* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    // Presses the lever: the six pops, then the lever fades out and the toaster is idle again.
    void action();
    bool isBusy() const { return busy; }

protected:
    Toaster10() = default;

private:
    void tapToaster();

    engine::ui::Widget* slice2 = nullptr;
    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* slice1 = nullptr;
    engine::ui::Widget* lever = nullptr;
    bool busy = false;
};
