#pragma once
// The silver bag of the man in the aloha shirt (view 15), shut by its bar lock
// (SilverBagInput15). Once solved it opens by itself the first time and with a tap on later
// visits, and holds the chalk (item 1069).

#include "framework/LockedCloseUp.h"

class SilverBag15 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SilverBag15.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static SilverBag15* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    SilverBag15();
};
