#pragma once
// The day-town scenery behind the room (the town's panorama, TownBackScroll): its sky strip,
// its four backdrops and the left view's figure ("siro3").

#include "framework/TownBackScroll.h"

class KarsunDaytime13_16_BackScroll : public TownBackScroll {
public:
    static constexpr const char* LAYER_NAME = "KarsunDaytime13_16_BackScroll.csb";

    static KarsunDaytime13_16_BackScroll* create();

protected:
    KarsunDaytime13_16_BackScroll() : TownBackScroll(LAYER_NAME) {}
};
