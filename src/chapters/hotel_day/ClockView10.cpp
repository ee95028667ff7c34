#include "chapters/hotel_day/ClockView10.h"

std::vector<bool> ClockView10::BatteryList = {false, false};
