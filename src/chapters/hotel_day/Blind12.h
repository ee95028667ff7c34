#pragma once
// The window by the washbasin (view 12) behind its blind, with no chest below it: the blind
// pulled up for good uncovers the window, where the binoculars (item 1058, kept) show the view of
// BlindBinoculars12.

#include "framework/BlindWindow.h"

class Blind12 : public BlindWindow {
public:
    static constexpr const char* LAYER_NAME = "Blind12.csb";
    static constexpr float REST_Y = 310.54f;

    static Blind12* create();

protected:
    Blind12();
};
