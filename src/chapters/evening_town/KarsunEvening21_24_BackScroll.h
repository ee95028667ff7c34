#pragma once
// The evening-town scenery behind the room (the town's panorama, TownBackScroll): its pair of
// moons, its four backdrops and the left view's figure ("siro3"). Once the bus has left
// (condition 2232) the man of view 23 stands in its backdrop ("3/man") instead of in front.

#include "framework/TownBackScroll.h"

class KarsunEvening21_24_BackScroll : public TownBackScroll {
public:
    static constexpr const char* LAYER_NAME = "KarsunEvening21_24_BackScroll.csb";

    static KarsunEvening21_24_BackScroll* create();
    bool init() override;

    // "man" shown exactly once the bus has left.
    void load() override;

    engine::Node* man = nullptr;

protected:
    KarsunEvening21_24_BackScroll() : TownBackScroll(LAYER_NAME) {}
};
