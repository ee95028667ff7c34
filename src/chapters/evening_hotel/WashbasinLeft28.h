#pragma once
// The washbasin's left drawer (view 28): no lock; it holds the toothbrush (item 1131).

#include "chapters/evening_hotel/DrawerCloseUp.h"

class WashbasinLeft28 : public DrawerCloseUp {
public:
    static constexpr const char* LAYER_NAME = "WashbasinLeft28.csb";
    static constexpr float OPEN_SCALE = 1.1085f;

    static WashbasinLeft28* create();

protected:
    WashbasinLeft28();
};
