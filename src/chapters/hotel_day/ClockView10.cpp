// ClockView10.cpp
#include "chapters/hotel_day/ClockView10.h"
#include "engine/base/Create.h"
std::vector<bool> ClockView10::BatteryList = {false, false};
ClockView10* ClockView10::create() { return engine::finishCreate(new ClockView10()); }
bool ClockView10::init() { return initCloseUp(LAYER_NAME); }
