#pragma once
// The left bedside chest (view 10): three drawers; the top one is shut by the digit lock until its
// opened condition 2039 and holds the bath plug (item 1059). The clock stands on the chest.

#include "framework/DrawerChest.h"

class BedDrawerLeft10 : public DrawerChest {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerLeft10.csb";
    static constexpr float OPEN_DELAY = 0.9f;

    static BedDrawerLeft10* create();

protected:
    BedDrawerLeft10();
};
