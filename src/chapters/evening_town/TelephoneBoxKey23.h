#pragma once
// The telephone box's lock (view 23): the key (item 1141) turns in it in two pictures, then the
// lock leaves and the box opens by itself.

#include "framework/KeyholeCloseUp.h"

class TelephoneBoxKey23 : public KeyholeCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TelephoneBoxKey23.csb";
    static constexpr float TURN_BLOCK = 6.0f;

    static TelephoneBoxKey23* create();

protected:
    TelephoneBoxKey23();
};
