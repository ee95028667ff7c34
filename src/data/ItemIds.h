#pragma once
// Item ids that more than one class of the first chapters names, one name each, after the item's
// picture. An id that only one class names stays that class's own constant.

#include "data/ItemManager.h"

struct ItemIds {
    static constexpr ItemManager::ItemType EFFECTOR = 1001;
    static constexpr ItemManager::ItemType BRUSH = 1002;
    static constexpr ItemManager::ItemType RED_BRUSH = 1003;
    static constexpr ItemManager::ItemType CARROT = 1004;
    static constexpr ItemManager::ItemType KEY = 1005;
    static constexpr ItemManager::ItemType NET = 1006;
    static constexpr ItemManager::ItemType CUTTER_HANDLE = 1007;
    static constexpr ItemManager::ItemType CUTTER = 1009;
    static constexpr ItemManager::ItemType NEEDLE = 1010;
    static constexpr ItemManager::ItemType MAGIC_HAND = 1011;
    static constexpr ItemManager::ItemType CHICKEN = 1013;
    static constexpr ItemManager::ItemType STICK = 1014;
    static constexpr ItemManager::ItemType FRIED_CHICKEN = 1015;
    static constexpr ItemManager::ItemType HEEL_PARTS = 1016;
    static constexpr ItemManager::ItemType BOND = 1017;
    static constexpr ItemManager::ItemType CORKSCREW = 1018;
    static constexpr ItemManager::ItemType CORK = 1019;
    static constexpr ItemManager::ItemType SCOPE = 1020;
    // The rifle; fitted with the scope it becomes RIFLE_WITH_SCOPE.
    static constexpr ItemManager::ItemType RIFLE = 1021;
    static constexpr ItemManager::ItemType RIFLE_WITH_SCOPE = 1022;
    static constexpr ItemManager::ItemType CLEANER_TIP = 1023;
    static constexpr ItemManager::ItemType EMPTY_PAPER = 1024;
    static constexpr ItemManager::ItemType INK = 1026;
    static constexpr ItemManager::ItemType KNIFE = 1027;
    static constexpr ItemManager::ItemType PEN_TIP = 1029;
    static constexpr ItemManager::ItemType WING_PEN_INK = 1032;
    static constexpr ItemManager::ItemType MUSIC_NOTE = 1033;
    static constexpr ItemManager::ItemType REMOCON = 1034;
    static constexpr ItemManager::ItemType BATTERY_A = 1035;
    static constexpr ItemManager::ItemType BATTERY_B = 1036;
    static constexpr ItemManager::ItemType EMPTY_CUP = 1037;
    static constexpr ItemManager::ItemType CUP_OF_WATER = 1038;
    // The hotel's corkscrew, another item than the town's.
    static constexpr ItemManager::ItemType HOTEL_CORKSCREW = 1040;
    static constexpr ItemManager::ItemType FISH_NET = 1042;
    static constexpr ItemManager::ItemType SMART_PHONE = 1043;
    // The day town's, another corkscrew than the night town's and the hotel's.
    static constexpr ItemManager::ItemType DAY_CORKSCREW = 1064;
    static constexpr ItemManager::ItemType BOARD_CLEANER = 1068;
    static constexpr ItemManager::ItemType CHALK = 1069;
    static constexpr ItemManager::ItemType STEAK = 1070;
    static constexpr ItemManager::ItemType MILK = 1071;
    static constexpr ItemManager::ItemType PIZZA_CUTTER = 1072;
    static constexpr ItemManager::ItemType DAY_CUTTER_HANDLE = 1073;
    static constexpr ItemManager::ItemType BANANA = 1081;
    static constexpr ItemManager::ItemType PIZZA_LIFT = 1084;
    // The beach's.
    static constexpr ItemManager::ItemType HEEL = 1091;
    static constexpr ItemManager::ItemType SURFBOARD_BROKEN = 1093;
    static constexpr ItemManager::ItemType WEDDING_BOOK = 1099;
    static constexpr ItemManager::ItemType AIR_TANK = 1100;
    static constexpr ItemManager::ItemType BEACH_CHALK = 1103;
    static constexpr ItemManager::ItemType CLEANER = 1104;
    static constexpr ItemManager::ItemType DRIVER = 1165;
};
