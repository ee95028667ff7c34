#pragma once
// The TV board's centre drawer (view 25): no lock, nothing inside; it only slides out and in.

#include "chapters/evening_hotel/DrawerCloseUp.h"

class TvBoardCenter25 : public DrawerCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TvBoardCenter25.csb";
    static constexpr float OPEN_SCALE = 1.12f;

    static TvBoardCenter25* create();

protected:
    TvBoardCenter25();
};
