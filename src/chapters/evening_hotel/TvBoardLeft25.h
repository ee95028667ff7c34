#pragma once
// The TV board's left drawer (view 25): shut by its digit lock until solved; it holds the scissors (item 1155).

#include "chapters/evening_hotel/DrawerCloseUp.h"

class TvBoardLeft25 : public DrawerCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TvBoardLeft25.csb";
    static constexpr float OPEN_SCALE = 1.12f;

    static TvBoardLeft25* create();

protected:
    TvBoardLeft25();
};
