/*
 * Finds the four strip nodes at set-up, shifts them together on each turn of the room, and wraps
 * each pair separately every frame.
 */
#include "framework/StripScroll.h"

#include "framework/LayerDress.h"

StripScroll::~StripScroll() {
    if (dropFirstStrip) LayerDress::forgetTexture(leftStrip);
    if (dropSecondStrip) LayerDress::forgetTexture(leftObject);
}

bool StripScroll::init() {
    if (!initScroll(file)) return false;
    leftStrip = part("1");
    rightStrip = part("2");
    leftObject = part(secondStrip.first);
    rightObject = part(secondStrip.second);
    if (!leftStrip || !rightStrip || !leftObject || !rightObject) return false;
    // Scheduled only after the null check, so update is not started with a strip missing.
    scheduleUpdate();
    return true;
}

void StripScroll::scroll() {
    engine::Vec2 shift(currentTurn().left ? step : -step, 0);
    for (engine::Node* strip : {leftStrip, rightStrip, leftObject, rightObject}) moveBy(strip, shift);
}

void StripScroll::update(float) {
    wrapStrips(leftStrip, rightStrip);
    wrapStrips(leftObject, rightObject);
}
