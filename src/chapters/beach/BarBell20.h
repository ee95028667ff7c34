#pragma once
// The call bell on the bar's counter (view 20): rung once, it calls the waiter from the table of
// view 18 to the bar (2122); the bar then shows him arriving.

#include "chapters/night_town/CallBellLayer.h"

class BarBell20 : public CallBellLayer {
public:
    static constexpr const char* LAYER_NAME = "BarBell20.csb";

    static BarBell20* create();
    bool init() override;
    void loadLayer() override;

protected:
    BarBell20();
};
