#pragma once
// The call bell on the restaurant's counter (view 13): it sends the waiter to the counter.

#include "chapters/night_town/CallBellLayer.h"

class CounterBell13 : public CallBellLayer {
public:
    static constexpr const char* LAYER_NAME = "CounterBell13.csb";

    static CounterBell13* create();
    bool init() override;
    void loadLayer() override;

protected:
    CounterBell13();
};
