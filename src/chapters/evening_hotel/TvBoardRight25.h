#pragma once
// The TV board's right drawer (view 25): shut by its bar lock until solved; it holds the sharpener (item 1128).

#include "chapters/evening_hotel/DrawerCloseUp.h"

class TvBoardRight25 : public DrawerCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TvBoardRight25.csb";
    static constexpr float OPEN_SCALE = 1.12f;

    static TvBoardRight25* create();

protected:
    TvBoardRight25();
};
