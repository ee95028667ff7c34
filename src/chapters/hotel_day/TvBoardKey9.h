#pragma once
// The keyhole of the left cabinet door of the TV board by day (view 9). The key (item 1057)
// turns in two steps; the keyhole then closes itself and the cabinet below opens its door.

#include "data/ItemIds.h"
#include "framework/KeyholeCloseUp.h"

class TvBoardKey9 : public KeyholeCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TvBoardKey9.csb";
    static constexpr float TURN_BLOCK = 6.2f;

    static TvBoardKey9* create();

protected:
    TvBoardKey9() : KeyholeCloseUp({.layerName = LAYER_NAME, .key = ItemIds::TV_BOARD_KEY, .block = TURN_BLOCK}) {}
};
