#pragma once
// The wooden bag on the bus: its bar lock (WoodBagInput3) keeps it shut; once solved it opens
// by itself the first time and with a tap on later visits, and holds the carrot (item 1004).
// The open bag's picture leaves the texture cache with the close-up.

#include "framework/LockedCloseUp.h"

class WoodBag3 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "WoodBag3.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static WoodBag3* create();
    ~WoodBag3() override = default;

protected:
    WoodBag3();
};
