#pragma once
// What the restaurants' call bells share (the night town's three, the day town's two): a tap on
// "touch" flashes the pressed picture (where the bell has one) or dips it, rings, blocks input and the header and footer for the waiter's walk, sends
// him to the bell's place and leaves under a black fade, whose dark moment pops the bell.

#include <string>

#include "framework/CloseUpLayer.h"

class CallBellLayer : public CloseUpLayer {
public:
    static constexpr float FLASH = 0.2f;
    static constexpr float RING_DELAY = 0.1f;
    static constexpr float WALK_BLOCK = 6.0f;
    static constexpr float FADE_DELAY = 1.0f;

    void update(float) override {}
    void mix() override {}
    bool canMix() override { return false; }
    // Pops the bell, only while it is on top.
    void close();

    // What a ring does.
    struct Form {
        // The restaurant's kept waiter position and the place the ring sets there; none for a bell
        // whose ring is kept only as its condition (the waiter's place follows from it).
        std::string* position = nullptr;
        const char* place = nullptr;
        // The condition a ring completes; 0 for none.
        int condition = 0;
        // Whether the pressed picture dips out and back instead of flashing.
        bool dips = false;
    };

protected:
    explicit CallBellLayer(const Form& form) : bell(form) {}

    // The scene file, "touch" and, when named, the pressed picture; false when any is missing.
    bool beginBell(const std::string& layerName, const char* pressedName);
    void ring();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* pressed = nullptr;

private:
    Form bell;
    // One ring per close-up: taps in the same frame before the input block find it rung.
    bool rung = false;
};
