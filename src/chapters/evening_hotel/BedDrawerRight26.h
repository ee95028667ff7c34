#pragma once
// The chest right of the evening hotel's bed (view 26): three drawers; the centre one is shut by
// the bar lock until its opened condition 2214 and holds a bonus collectible; the bottom one holds
// the corkscrew (item 1151).

#include "framework/DrawerChest.h"

class BedDrawerRight26 : public DrawerChest {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerRight26.csb";
    static constexpr float OPEN_DELAY = 0.9f;
    static constexpr float OPEN = 1.12f;
    static constexpr float SHUT = 0.963f;

    static BedDrawerRight26* create();

protected:
    BedDrawerRight26();
};
