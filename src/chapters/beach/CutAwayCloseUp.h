#pragma once
// A close-up of the beach front whose item use ends it (the knife on the hammock, the ice pick on
// the float ring): input and the header and footer are blocked for 5 s, its "action" picture fades
// in, 1 s later the close-up leaves under a black fade and, on the black screen, the closing sound
// plays with a man's fall 0.5 s after it. A second use while this runs does nothing.

#include "framework/CloseUpLayer.h"

class CutAwayCloseUp : public CloseUpLayer {
public:
    static constexpr float CUT_BLOCK = 5.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float DOWN_MAN_DELAY = 0.5f;

    void update(float) override {}

    using ObjectLayer::close;
    // The black fade that pops the close-up, with the closing sounds on the black screen.
    void close();

protected:
    explicit CutAwayCloseUp(const char* closingSound) : closingSound(closingSound) {}

    // The blocks and the "action" picture, then close(); false when a cut already runs.
    bool cutAway();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* action = nullptr;

private:
    const char* closingSound;
    bool cutting = false;
};
