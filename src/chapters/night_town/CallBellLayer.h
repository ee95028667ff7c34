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
    static constexpr int CALLED = 2086;

    void update(float) override {}
    void mix() override {}
    bool canMix() override { return false; }
    // Pops the bell, only while it is on top.
    void close();

protected:
    // The night town's bells: place: the waiter's position the bell sets; records: whether
    // ringing completes CALLED.
    CallBellLayer(const char* place, bool records);
    // Any restaurant's: its waiter's position, the place the bell sets there, the condition a ring
    // completes (0 for none) and whether the picture dips out and back instead of flashing.
    CallBellLayer(std::string& position, const char* place, int condition, bool dips)
        : position(&position), place(place), condition(condition), dips(dips) {}
    // A bell whose ring is kept only as its condition: the waiter's place follows from it.
    CallBellLayer(int condition, bool dips) : position(nullptr), place(nullptr), condition(condition), dips(dips) {}

    // The scene file, "touch" and, when named, the pressed picture; false when any is missing.
    bool beginBell(const std::string& layerName, const char* pressedName);
    void ring();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* pressed = nullptr;

private:
    // Null for a bell that moves no kept waiter.
    std::string* position;
    const char* place;
    int condition;
    bool dips;
    // One ring per close-up: taps in the same frame before the input block find it rung.
    bool rung = false;
};
