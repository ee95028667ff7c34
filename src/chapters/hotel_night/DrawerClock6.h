#pragma once
// The clock in the bed's left drawer (view 6): four wheels, each stepped 0 to 9 and round again
// by the button below it. The time shown under the lamp's blue light opens it, once the phone
// has been used on the balcony door; solved, it ends the chapter: the clock zooms in, the screen
// goes black and a new play scene opens the hotel by day.

#include <array>
#include <vector>

#include "framework/BarLock.h"

namespace engine::ui {
class Button;
}

class DrawerClock6 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "DrawerClock6.csb";
    static constexpr int WHEELS = 4;
    // Covers the wait before the escape and the zoom up to full black.
    static constexpr float BLOCK_TIME = 7.0f;
    static constexpr float ESCAPE_DELAY = 0.5f;
    static constexpr float ZOOM_SCALE = 2.5f;
    static constexpr float ZOOM_TIME = 5.0f;
    static constexpr float ZOOM_RATE = 3.0f;
    static constexpr float OVERLAY_WAIT = 1.0f;
    static constexpr float OVERLAY_FADE = 4.0f;
    static constexpr float OVERLAY_HOLD = 2.0f;
    // A wheel's state s (1 to 10) shows the digit s - 1.
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static DrawerClock6* create();
    ~DrawerClock6() override;
    using BarLock::init;
    bool init() override;

protected:
    DrawerClock6();
    // Only once the phone has opened the balcony door.
    bool prerequisite() const override;
    // The chapter's escape sequence.
    void endAction() override;

private:
    std::array<engine::ui::Button*, WHEELS> buttons{};
};
