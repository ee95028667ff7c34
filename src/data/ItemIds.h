#pragma once
// Every item id the game names, one name each, after what the player holds: the item's picture, or
// what it is where pictures are shared. An item of the same picture as another chapter's carries
// its chapter (DAY_, BEACH_, EVENING_; HOTEL_ for either hotel). Classes and tests take their item
// ids from here; tests/data/IdNamesTest.cpp finds any numeric id written elsewhere in src/.

#include "data/ItemManager.h"

struct ItemIds {
    // The tutorial room's screwdriver: its two parts and the driver they make.
    static constexpr ItemManager::ItemType DRIVER_HANDLE = 1163;
    static constexpr ItemManager::ItemType DRIVER_SCREW = 1164;
    static constexpr ItemManager::ItemType DRIVER = 1165;

    // The night town.
    static constexpr ItemManager::ItemType EFFECTOR = 1001;
    static constexpr ItemManager::ItemType BRUSH = 1002;
    static constexpr ItemManager::ItemType RED_BRUSH = 1003;
    static constexpr ItemManager::ItemType CARROT = 1004;
    // The rabbit's key to the telephone box.
    static constexpr ItemManager::ItemType NIGHT_PHONE_BOX_KEY = 1005;
    static constexpr ItemManager::ItemType NET = 1006;
    static constexpr ItemManager::ItemType CUTTER_HANDLE = 1007;
    static constexpr ItemManager::ItemType CUTTER_BLADE = 1008;
    static constexpr ItemManager::ItemType CUTTER = 1009;
    static constexpr ItemManager::ItemType NEEDLE = 1010;
    static constexpr ItemManager::ItemType MAGIC_HAND = 1011;
    // Needed by the hexagon puzzle, which uses it up.
    static constexpr ItemManager::ItemType DISH_BROKEN = 1012;
    static constexpr ItemManager::ItemType CHICKEN = 1013;
    static constexpr ItemManager::ItemType STICK = 1014;
    static constexpr ItemManager::ItemType FRIED_CHICKEN = 1015;
    static constexpr ItemManager::ItemType HEEL_PARTS = 1016;
    static constexpr ItemManager::ItemType BOND = 1017;
    static constexpr ItemManager::ItemType CORKSCREW = 1018;
    static constexpr ItemManager::ItemType CORK = 1019;
    static constexpr ItemManager::ItemType SCOPE = 1020;
    static constexpr ItemManager::ItemType RIFLE = 1021;
    static constexpr ItemManager::ItemType RIFLE_WITH_SCOPE = 1022;
    static constexpr ItemManager::ItemType CLEANER_TIP = 1023;
    static constexpr ItemManager::ItemType EMPTY_PAPER = 1024;
    static constexpr ItemManager::ItemType INK = 1026;
    static constexpr ItemManager::ItemType KNIFE = 1027;
    static constexpr ItemManager::ItemType WING_PEN_HANDLE = 1028;
    static constexpr ItemManager::ItemType PEN_TIP = 1029;
    // The handle and the tip joined, cracked until the bond mends it.
    static constexpr ItemManager::ItemType WING_PEN_BROKEN = 1030;
    static constexpr ItemManager::ItemType WING_PEN = 1031;
    // Used on the register, it ends the chapter.
    static constexpr ItemManager::ItemType WING_PEN_INK = 1032;
    static constexpr ItemManager::ItemType MUSIC_NOTE = 1033;

    // The hotel at night.
    static constexpr ItemManager::ItemType REMOCON = 1034;
    static constexpr ItemManager::ItemType BATTERY_A = 1035;
    static constexpr ItemManager::ItemType BATTERY_B = 1036;
    static constexpr ItemManager::ItemType EMPTY_CUP = 1037;
    static constexpr ItemManager::ItemType CUP_OF_WATER = 1038;
    static constexpr ItemManager::ItemType HOTEL_CORKSCREW = 1040;
    static constexpr ItemManager::ItemType FISH_NET = 1042;
    static constexpr ItemManager::ItemType SMART_PHONE = 1043;

    // The hotel by day.
    static constexpr ItemManager::ItemType BOOK = 1045;
    static constexpr ItemManager::ItemType BREAD = 1046;
    static constexpr ItemManager::ItemType SWIM_RING = 1047;
    // The swim ring blown up with the air pump.
    static constexpr ItemManager::ItemType INFLATED_SWIM_RING = 1048;
    static constexpr ItemManager::ItemType AIR_PUMP = 1049;
    static constexpr ItemManager::ItemType HAMMER = 1050;
    static constexpr ItemManager::ItemType CLOCK_BATTERY_A = 1051;
    static constexpr ItemManager::ItemType CLOCK_BATTERY_B = 1052;
    // The three shards of the washbasin's mirror, by where they lie.
    static constexpr ItemManager::ItemType BEACH_CHAIR_GLASS = 1053;
    static constexpr ItemManager::ItemType WASHBASIN_GLASS = 1054;
    static constexpr ItemManager::ItemType FIREPLACE_GLASS = 1055;
    static constexpr ItemManager::ItemType HOTEL_SCISSORS = 1056;
    // Shaken out of the bathrobe; opens the TV board's left cabinet.
    static constexpr ItemManager::ItemType TV_BOARD_KEY = 1057;
    static constexpr ItemManager::ItemType HOTEL_BINOCULARS = 1058;
    static constexpr ItemManager::ItemType GOGGLES = 1059;
    static constexpr ItemManager::ItemType TOOTHPASTE = 1060;
    // Used on the telephone, it ends the chapter.
    static constexpr ItemManager::ItemType HANDSET = 1061;

    // The day town.
    static constexpr ItemManager::ItemType BLOWER = 1062;
    static constexpr ItemManager::ItemType SPANNER = 1063;
    static constexpr ItemManager::ItemType DAY_CORKSCREW = 1064;
    static constexpr ItemManager::ItemType DAY_AIR_PUMP_HANDLE = 1065;
    static constexpr ItemManager::ItemType DAY_AIR_PUMP_TIP = 1066;
    static constexpr ItemManager::ItemType DAY_AIR_PUMP = 1067;
    static constexpr ItemManager::ItemType BOARD_CLEANER = 1068;
    static constexpr ItemManager::ItemType CHALK = 1069;
    static constexpr ItemManager::ItemType STEAK = 1070;
    static constexpr ItemManager::ItemType MILK = 1071;
    static constexpr ItemManager::ItemType PIZZA_CUTTER = 1072;
    static constexpr ItemManager::ItemType DAY_CUTTER_HANDLE = 1073;
    static constexpr ItemManager::ItemType DAY_CUTTER_BLADE = 1074;
    static constexpr ItemManager::ItemType DAY_CUTTER = 1075;
    // From the fence's box; opens the telephone box.
    static constexpr ItemManager::ItemType DAY_PHONE_BOX_KEY = 1076;
    static constexpr ItemManager::ItemType DAY_BRUSH = 1077;
    static constexpr ItemManager::ItemType DAY_RED_BRUSH = 1078;
    static constexpr ItemManager::ItemType TOMATO = 1079;
    static constexpr ItemManager::ItemType SADDLE = 1080;
    static constexpr ItemManager::ItemType BANANA = 1081;
    // Used on the fence, it ends the chapter.
    static constexpr ItemManager::ItemType NIPPER = 1082;
    static constexpr ItemManager::ItemType SWEET_POTATO = 1083;
    static constexpr ItemManager::ItemType PIZZA_LIFT = 1084;

    // The beach.
    static constexpr ItemManager::ItemType TENNIS_BALL = 1085;
    static constexpr ItemManager::ItemType CAMERA = 1086;
    static constexpr ItemManager::ItemType SCOOP = 1087;
    static constexpr ItemManager::ItemType HEEL_BROKEN = 1088;
    static constexpr ItemManager::ItemType BEACH_HEEL_PARTS = 1089;
    static constexpr ItemManager::ItemType HEEL_SET = 1090;
    static constexpr ItemManager::ItemType HEEL = 1091;
    static constexpr ItemManager::ItemType BEACH_KNIFE = 1092;
    static constexpr ItemManager::ItemType SURFBOARD_BROKEN = 1093;
    static constexpr ItemManager::ItemType ICE_PICK = 1094;
    static constexpr ItemManager::ItemType BEACH_FISHING_ROD_TIP = 1095;
    static constexpr ItemManager::ItemType BEACH_FISHING_ROD_HANDLE = 1096;
    static constexpr ItemManager::ItemType BEACH_FISHING_ROD_BROKEN = 1097;
    static constexpr ItemManager::ItemType BEACH_FISHING_ROD = 1098;
    static constexpr ItemManager::ItemType WEDDING_BOOK = 1099;
    static constexpr ItemManager::ItemType AIR_TANK = 1100;
    static constexpr ItemManager::ItemType SHAKER = 1101;
    static constexpr ItemManager::ItemType RING = 1102;
    static constexpr ItemManager::ItemType BEACH_CHALK = 1103;
    static constexpr ItemManager::ItemType BEACH_CLEANER = 1104;
    static constexpr ItemManager::ItemType BEACH_BINOCULARS = 1105;
    static constexpr ItemManager::ItemType BEACH_AIR_PUMP_HANDLE = 1106;
    static constexpr ItemManager::ItemType BEACH_AIR_PUMP_TIP = 1107;
    static constexpr ItemManager::ItemType BEACH_AIR_PUMP = 1108;
    // From the boat's box; opens the heart box at the bar.
    static constexpr ItemManager::ItemType HEART_BOX_KEY = 1109;
    static constexpr ItemManager::ItemType BEACH_SCISSORS = 1110;
    static constexpr ItemManager::ItemType BEACH_BOND = 1111;
    // From the toolbox dug out of the sand; opens the hut.
    static constexpr ItemManager::ItemType COTTAGE_KEY = 1112;

    // The bonus stage (the evening town, hotel and beach). Some are other items than the story's of
    // the same picture.
    static constexpr ItemManager::ItemType EVENING_MONEY = 1113;
    // The water from the vending machine.
    static constexpr ItemManager::ItemType EVENING_DRINK = 1114;
    static constexpr ItemManager::ItemType DOUGHNUTS = 1115;
    static constexpr ItemManager::ItemType FLOWER = 1116;
    static constexpr ItemManager::ItemType ICE_CONE = 1117;
    static constexpr ItemManager::ItemType ICE_DISHER = 1118;
    // Got and used at every start of the play scene.
    static constexpr ItemManager::ItemType EVENING_FISHING_ROD_TIP = 1119;
    static constexpr ItemManager::ItemType EVENING_FISHING_ROD_HANDLE = 1120;
    static constexpr ItemManager::ItemType EVENING_FISHING_ROD_BROKEN = 1121;
    static constexpr ItemManager::ItemType EVENING_FISHING_ROD = 1122;
    static constexpr ItemManager::ItemType FIRE_EXTINGUISHER = 1123;
    static constexpr ItemManager::ItemType BANANA_PEEL = 1124;
    // Under the evening hotel's pillow.
    static constexpr ItemManager::ItemType PAINTS = 1125;
    static constexpr ItemManager::ItemType EVENING_EMPTY_PAPER = 1126;
    static constexpr ItemManager::ItemType PENCIL_BROKEN = 1127;
    static constexpr ItemManager::ItemType SHARPENER = 1128;
    static constexpr ItemManager::ItemType PENCIL = 1129;
    static constexpr ItemManager::ItemType WORM = 1130;
    static constexpr ItemManager::ItemType TOOTHBRUSH = 1131;
    static constexpr ItemManager::ItemType TOOTHBRUSH_WITH_PASTE = 1132;
    static constexpr ItemManager::ItemType PORCUPINEFISH = 1133;
    static constexpr ItemManager::ItemType PORCUPINEFISH_BIG = 1134;
    static constexpr ItemManager::ItemType FLAT_SCREWDRIVER = 1135;
    // Got and used at every start of the play scene.
    static constexpr ItemManager::ItemType FORK_HANDLE = 1136;
    static constexpr ItemManager::ItemType FORK_TIP = 1137;
    static constexpr ItemManager::ItemType FORK_BROKEN = 1138;
    static constexpr ItemManager::ItemType EVENING_FORK = 1139;
    static constexpr ItemManager::ItemType MOP_TIP = 1140;
    // Tucked in the closed parasol; opens the telephone box.
    static constexpr ItemManager::ItemType EVENING_PHONE_BOX_KEY = 1141;
    static constexpr ItemManager::ItemType ICE_DISHER_WITH_ICE = 1142;
    static constexpr ItemManager::ItemType ICE_CREAM = 1143;
    static constexpr ItemManager::ItemType BRUSH_BROKEN = 1144;
    static constexpr ItemManager::ItemType CARDBOARD_BOX = 1145;
    static constexpr ItemManager::ItemType EVENING_CUTTER = 1146;
    static constexpr ItemManager::ItemType EVENING_BRUSH = 1147;
    static constexpr ItemManager::ItemType EVENING_RED_BRUSH = 1148;
    static constexpr ItemManager::ItemType EVENING_BANANA = 1149;
    static constexpr ItemManager::ItemType EVENING_KNIFE = 1150;
    static constexpr ItemManager::ItemType EVENING_CORKSCREW = 1151;
    static constexpr ItemManager::ItemType EVENING_SWIM_RING = 1152;
    static constexpr ItemManager::ItemType GAS_CYLINDER = 1153;
    static constexpr ItemManager::ItemType EVENING_BOND = 1154;
    static constexpr ItemManager::ItemType EVENING_SCISSORS = 1155;
    // Printed blank; written on with the pencil.
    static constexpr ItemManager::ItemType EVENING_MUSIC_NOTE = 1156;
    static constexpr ItemManager::ItemType TUKTUK_KEY = 1157;
    static constexpr ItemManager::ItemType EVENING_BINOCULARS = 1158;
    // The net of fish from the red cooler box.
    static constexpr ItemManager::ItemType EVENING_FISH_NET = 1159;
    static constexpr ItemManager::ItemType EVENING_TOOTHPASTE = 1160;
    static constexpr ItemManager::ItemType EVENING_SCOOP = 1161;
    static constexpr ItemManager::ItemType EVENING_NIPPER = 1162;

    // The bonus collectibles, by where each lies.
    static constexpr ItemManager::ItemType COUNTER_FLOWER = 1201;
    static constexpr ItemManager::ItemType FENCE_FLOWER = 1202;
    static constexpr ItemManager::ItemType RIGHT_CHEST_FLOWER = 1203;
    static constexpr ItemManager::ItemType GUITAR_CHAIR_FLOWER = 1204;
    static constexpr ItemManager::ItemType AQUARIUM_FLOWER = 1205;
    static constexpr ItemManager::ItemType LEFT_CHEST_FLOWER = 1206;
    static constexpr ItemManager::ItemType CARDBOARD_FLOWER = 1207;
    static constexpr ItemManager::ItemType BEACH_CHAIR_FLOWER = 1208;
    static constexpr ItemManager::ItemType BIKE_FLOWER = 1209;
    static constexpr ItemManager::ItemType HAMMOCK_FLOWER = 1210;

    // The numbering, not items: the rows of the item table, the bonus stage's items (cleared for
    // its replay), the tutorial's, and the bonus collectibles (every id from FIRST_BONUS to
    // LAST_BONUS counts as one; the game has ten).
    struct Range {
        // Row id − FIRST of the item table.
        static constexpr ItemManager::ItemType FIRST = 1001;
        static constexpr ItemManager::ItemType FIRST_EVENING = 1113;
        static constexpr ItemManager::ItemType LAST_EVENING = 1162;
        static constexpr ItemManager::ItemType FIRST_TUTORIAL = 1163;
        // The last item with a picture of its own.
        static constexpr ItemManager::ItemType LAST_TUTORIAL = 1165;
        static constexpr ItemManager::ItemType FIRST_BONUS = 1201;
        static constexpr ItemManager::ItemType LAST_COLLECTIBLE = 1210;
        static constexpr ItemManager::ItemType LAST_BONUS = 1299;
    };
};
