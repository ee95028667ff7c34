#pragma once
// The washbasin's right drawer (view 28): no lock, nothing inside; it only slides out and in.

#include "chapters/evening_hotel/DrawerCloseUp.h"

class WashbasinRight28 : public DrawerCloseUp {
public:
    static constexpr const char* LAYER_NAME = "WashbasinRight28.csb";
    static constexpr float OPEN_SCALE = 1.1085f;

    static WashbasinRight28* create();

protected:
    WashbasinRight28();
};
