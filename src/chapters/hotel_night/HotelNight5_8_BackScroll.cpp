#include "chapters/hotel_night/HotelNight5_8_BackScroll.h"

#include "engine/base/Create.h"
#include "framework/LayerDress.h"

HotelNight5_8_BackScroll* HotelNight5_8_BackScroll::create() {
    return engine::finishCreate(new HotelNight5_8_BackScroll());
}

HotelNight5_8_BackScroll::~HotelNight5_8_BackScroll() { LayerDress::forgetTexture(leftObject); }

bool HotelNight5_8_BackScroll::init() {
    if (!initScroll(LAYER_NAME)) return false;
    leftStrip = part("1");
    rightStrip = part("2");
    leftObject = part("obj1");
    rightObject = part("obj2");
    if (!leftStrip || !rightStrip || !leftObject || !rightObject) return false;
    scheduleUpdate();
    return true;
}

void HotelNight5_8_BackScroll::scroll() {
    engine::Vec2 shift((currentTurn().left ? TURN_SHIFT : -TURN_SHIFT) * STRIP_SHARE, 0);
    for (engine::Node* strip : {leftStrip, rightStrip, leftObject, rightObject}) moveBy(strip, shift);
}

void HotelNight5_8_BackScroll::update(float) {
    wrapStrips(leftStrip, rightStrip);
    wrapStrips(leftObject, rightObject);
}

void HotelNight5_8_BackScroll::load() {}
