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
    // The evening restaurant's items, each named by its finder or another room too.
    static constexpr ItemManager::ItemType EVENING_MONEY = 1113;
    static constexpr ItemManager::ItemType EVENING_DRINK = 1114;
    static constexpr ItemManager::ItemType PANCAKE = 1115;
    static constexpr ItemManager::ItemType BANANA_PEEL = 1124;
    static constexpr ItemManager::ItemType WORM = 1130;
    static constexpr ItemManager::ItemType EVENING_FORK = 1139;
    static constexpr ItemManager::ItemType MOP_TIP = 1140;
    static constexpr ItemManager::ItemType EVENING_BRUSH = 1147;
    static constexpr ItemManager::ItemType EVENING_RED_BRUSH = 1148;
    static constexpr ItemManager::ItemType EVENING_CORKSCREW = 1151;
    // The evening hotel's pillow holds it; the beach uses it, which the right chest's lock needs.
    static constexpr ItemManager::ItemType UNDER_PILLOW = 1125;
    // The binoculars, found on the beach; the left chest's lock needs them got and uses them up.
    static constexpr ItemManager::ItemType EVENING_BINOCULARS = 1158;
    // The beach's.
    static constexpr ItemManager::ItemType SCOOP = 1087;
    static constexpr ItemManager::ItemType HEEL_BROKEN = 1088;
    static constexpr ItemManager::ItemType HEEL = 1091;
    // The beach's knife, another than the night town's.
    static constexpr ItemManager::ItemType BEACH_KNIFE = 1092;
    static constexpr ItemManager::ItemType SURFBOARD_BROKEN = 1093;
    static constexpr ItemManager::ItemType ICE_PICK = 1094;
    static constexpr ItemManager::ItemType WEDDING_BOOK = 1099;
    static constexpr ItemManager::ItemType SHAKER = 1101;
    // The beach's chalk and board cleaner, other items than the day town's.
    static constexpr ItemManager::ItemType BEACH_CHALK = 1103;
    static constexpr ItemManager::ItemType BEACH_CLEANER = 1104;
    static constexpr ItemManager::ItemType BINOCULARS = 1105;
    // The beach's.
    static constexpr ItemManager::ItemType TENNIS_BALL = 1085;
    static constexpr ItemManager::ItemType CAMERA = 1086;
    static constexpr ItemManager::ItemType AIR_TANK = 1100;
    static constexpr ItemManager::ItemType RING = 1102;
    static constexpr ItemManager::ItemType AIRPOMP_HANDLE = 1106;
    static constexpr ItemManager::ItemType BEACH_KEY = 1109;
    static constexpr ItemManager::ItemType BEACH_BOND = 1111;
    // The hotel by day's scissors, another pair than the beach's.
    static constexpr ItemManager::ItemType HOTEL_SCISSORS = 1056;
    static constexpr ItemManager::ItemType BEACH_FISHING_ROD = 1098;
    static constexpr ItemManager::ItemType BEACH_SCISSORS = 1110;
    static constexpr ItemManager::ItemType DRIVER = 1165;
    // The evening town's.
    static constexpr ItemManager::ItemType FLOWER = 1116;
    static constexpr ItemManager::ItemType PHONE_BOX_KEY = 1141;
    static constexpr ItemManager::ItemType EVENING_CUTTER = 1146;
    static constexpr ItemManager::ItemType EVENING_BANANA = 1149;
    static constexpr ItemManager::ItemType EVENING_KNIFE = 1150;
    static constexpr ItemManager::ItemType EVENING_SCISSORS = 1155;
    static constexpr ItemManager::ItemType TUKTUK_KEY = 1157;
    // The bonus collectible behind the bike.
    static constexpr ItemManager::ItemType BIKE_FLOWER = 1209;
    // The bonus stage's; the banana and the bond are other items than the story's.
    static constexpr ItemManager::ItemType ICE_DISHER = 1118;
    static constexpr ItemManager::ItemType ICE_DISHER_WITH_ICE = 1142;
    static constexpr ItemManager::ItemType BRUSH_BROKEN = 1144;
    static constexpr ItemManager::ItemType UKIWA_BIG = 1152;
    static constexpr ItemManager::ItemType BONBE = 1153;
    static constexpr ItemManager::ItemType EVENING_BOND = 1154;
};
