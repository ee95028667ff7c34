#pragma once
// Every condition id the game names, one name each, after the step the player has done: a lock's
// solve is <LOCK>_SOLVED and the container it shuts, opened afterwards, <CONTAINER>_OPENED; a
// chapter opening seen is <CHAPTER>_OPENING_SEEN. A step of the same kind as another chapter's
// carries its chapter (DAY_, EVENING_, ...). Classes and tests take their condition ids from here;
// tests/data/IdNamesTest.cpp finds any numeric id written elsewhere in src/.

#include "data/ProgressManager.h"

struct ConditionIds {
    // The play scene: the tutorial offer answered (played through or declined), the move guide
    // shown, and the story cleared, which opens the bonus stage.
    static constexpr ProgressManager::ConditionType TUTORIAL_DONE = 2001;
    static constexpr ProgressManager::ConditionType STORY_CLEARED = 2002;
    static constexpr ProgressManager::ConditionType HOW_TO_MOVE_SHOWN = 2003;

    // The chapter openings, each shown until it has been seen.
    static constexpr ProgressManager::ConditionType NIGHT_TOWN_OPENING_SEEN = 2124;
    static constexpr ProgressManager::ConditionType HOTEL_NIGHT_OPENING_SEEN = 2125;
    static constexpr ProgressManager::ConditionType HOTEL_DAY_OPENING_SEEN = 2126;
    static constexpr ProgressManager::ConditionType DAY_TOWN_OPENING_SEEN = 2127;
    static constexpr ProgressManager::ConditionType BEACH_OPENING_SEEN = 2128;

    // The mini-games: each one's tutorial pages seen and its story game solved.
    static constexpr ProgressManager::ConditionType EFFECTOR_TUTORIAL_SEEN = 2004;
    static constexpr ProgressManager::ConditionType EFFECTOR_GAME_SOLVED = 2005;
    static constexpr ProgressManager::ConditionType DANGO_TUTORIAL_SEEN = 2006;
    static constexpr ProgressManager::ConditionType HANOI_TUTORIAL_SEEN = 2008;
    static constexpr ProgressManager::ConditionType HANOI_SOLVED = 2009;
    static constexpr ProgressManager::ConditionType LINE_DRAWING_TUTORIAL_SEEN = 2010;
    static constexpr ProgressManager::ConditionType LINE_DRAWING_SOLVED = 2011;
    static constexpr ProgressManager::ConditionType CRAB_PATH_TUTORIAL_SEEN = 2012;
    static constexpr ProgressManager::ConditionType CRAB_PATH_SOLVED = 2013;
    static constexpr ProgressManager::ConditionType HEXAGON_TUTORIAL_SEEN = 2088;
    static constexpr ProgressManager::ConditionType HEXAGON_SOLVED = 2089;

    // The tutorial room.
    static constexpr ProgressManager::ConditionType TUTORIAL_BOX_LOCK_SOLVED = 2197;
    static constexpr ProgressManager::ConditionType TUTORIAL_BOX_OPENED = 2198;

    // The night town.
    static constexpr ProgressManager::ConditionType YELLOW_SUITCASE_LOCK_SOLVED = 2016;
    static constexpr ProgressManager::ConditionType YELLOW_SUITCASE_OPENED = 2017;
    // The tuk-tuk started: it leaves the front view.
    static constexpr ProgressManager::ConditionType TUKTUK_LOCK_SOLVED = 2014;
    static constexpr ProgressManager::ConditionType RIGHT_TABLE_LOCK_SOLVED = 2018;
    // The woman moved from the far table to the right table.
    static constexpr ProgressManager::ConditionType WOMAN_MOVED = 2019;
    static constexpr ProgressManager::ConditionType TRASH_LOCK_SOLVED = 2020;
    static constexpr ProgressManager::ConditionType TRASH_OPENED = 2021;
    static constexpr ProgressManager::ConditionType LOBBY_GUITAR_CASE_LOCK_SOLVED = 2022;
    static constexpr ProgressManager::ConditionType LOBBY_GUITAR_CASE_OPENED = 2023;
    static constexpr ProgressManager::ConditionType PIANO_LOCK_SOLVED = 2024;
    static constexpr ProgressManager::ConditionType PIANO_OPENED = 2025;
    static constexpr ProgressManager::ConditionType WOOD_BAG_LOCK_SOLVED = 2026;
    static constexpr ProgressManager::ConditionType WOOD_BAG_OPENED = 2027;
    static constexpr ProgressManager::ConditionType WHITE_GUITAR_CASE_LOCK_SOLVED = 2028;
    static constexpr ProgressManager::ConditionType WHITE_GUITAR_CASE_OPENED = 2029;
    // The plates stacked at the counter: the man moves to the far table.
    static constexpr ProgressManager::ConditionType COUNTER_PLATES_SOLVED = 2040;
    // The counter's juice dispenser (the dumpling puzzle's story condition too).
    static constexpr ProgressManager::ConditionType COUNTER_JUICE_SOLVED = 2007;
    // The elephant's one-time leave, when its balloon was the needle's second target.
    static constexpr ProgressManager::ConditionType ELEPHANT_LEFT = 2041;
    // A call bell sent the waiter to the far table or the counter.
    static constexpr ProgressManager::ConditionType WAITER_CALLED = 2086;
    static constexpr ProgressManager::ConditionType TOAST_PLAYED = 2090;
    static constexpr ProgressManager::ConditionType RECEPTION_BELL_RUNG = 2091;
    static constexpr ProgressManager::ConditionType RECEPTIONIST_CAME = 2092;
    // The bond on the lady's broken heel.
    static constexpr ProgressManager::ConditionType HEEL_GLUED = 2093;
    // Opened with the rabbit's key.
    static constexpr ProgressManager::ConditionType NIGHT_PHONE_BOX_OPENED = 2094;
    static constexpr ProgressManager::ConditionType TARGET_HIT = 2095;
    // The red flag sent the cow off (and the flag's woman with it).
    static constexpr ProgressManager::ConditionType COW_GONE = 2096;
    // The girl's six balloons: she leaves.
    static constexpr ProgressManager::ConditionType BALLOONS_POPPED = 2097;
    // The elephant statue's balloon.
    static constexpr ProgressManager::ConditionType TRUNK_BALLOON_POPPED = 2098;
    // The manhole opened.
    static constexpr ProgressManager::ConditionType RABBIT_OUT = 2099;
    // The net thrown over the bag: the cardboard box comes into the corner.
    static constexpr ProgressManager::ConditionType CARDBOARD_BOX_SHOWN = 2132;
    static constexpr ProgressManager::ConditionType GUITARIST_BACK = 2135;

    // The hotel at night.
    static constexpr ProgressManager::ConditionType TV_DRAWER_LOCK_SOLVED = 2030;
    static constexpr ProgressManager::ConditionType TV_DRAWER_OPENED = 2031;
    static constexpr ProgressManager::ConditionType MAN_SUITCASE_LOCK_SOLVED = 2032;
    static constexpr ProgressManager::ConditionType MAN_SUITCASE_OPENED = 2033;
    // It ends the chapter: the hotel by day follows.
    static constexpr ProgressManager::ConditionType DRAWER_CLOCK_SOLVED = 2084;
    static constexpr ProgressManager::ConditionType TV_SWITCHED_ON = 2100;
    // The phone's key slid.
    static constexpr ProgressManager::ConditionType BALCONY_DOOR_UNLOCKED = 2110;
    static constexpr ProgressManager::ConditionType PHONE_LOCK_SOLVED = 2111;
    static constexpr ProgressManager::ConditionType BALCONY_DOOR_OPENED = 2112;
    static constexpr ProgressManager::ConditionType REMOCON_BATTERIES_IN = 2129;

    // The hotel by day.
    static constexpr ProgressManager::ConditionType TV_CENTRE_CABINET_LOCK_SOLVED = 2034;
    static constexpr ProgressManager::ConditionType TV_CENTRE_CABINET_OPENED = 2035;
    static constexpr ProgressManager::ConditionType TV_RIGHT_CABINET_LOCK_SOLVED = 2036;
    static constexpr ProgressManager::ConditionType TV_RIGHT_CABINET_OPENED = 2037;
    // Opened with its key.
    static constexpr ProgressManager::ConditionType TV_LEFT_CABINET_OPENED = 2103;
    static constexpr ProgressManager::ConditionType LEFT_CHEST_LOCK_SOLVED = 2038;
    static constexpr ProgressManager::ConditionType LEFT_CHEST_OPENED = 2039;
    // The bell from the case: the waiter comes to the door.
    static constexpr ProgressManager::ConditionType HOTEL_BELL_RUNG = 2101;
    static constexpr ProgressManager::ConditionType HOTEL_WAITER_CAME = 2102;
    // The three shards in the washbasin's mirror.
    static constexpr ProgressManager::ConditionType GLASSES_PLACED = 2104;
    // The clock set to the man's watch rings: the man leaves the bed, the woman goes out to the
    // beach.
    static constexpr ProgressManager::ConditionType CLOCK_SOLVED = 2105;
    static constexpr ProgressManager::ConditionType CLOCK_COMPARTMENT_SHUT = 2106;
    static constexpr ProgressManager::ConditionType CLOCK_BATTERIES_IN = 2134;
    static constexpr ProgressManager::ConditionType HOTEL_TOOLBOX_LOCK_SOLVED = 2107;
    static constexpr ProgressManager::ConditionType HOTEL_TOOLBOX_OPENED = 2108;
    static constexpr ProgressManager::ConditionType BATHROBE_SHAKEN = 2109;

    // The day town.
    static constexpr ProgressManager::ConditionType DAY_GUITAR_CASE_LOCK_SOLVED = 2042;
    static constexpr ProgressManager::ConditionType DAY_GUITAR_CASE_OPENED = 2043;
    static constexpr ProgressManager::ConditionType DAY_COOLER_BOX_LOCK_SOLVED = 2044;
    static constexpr ProgressManager::ConditionType DAY_COOLER_BOX_OPENED = 2045;
    static constexpr ProgressManager::ConditionType DAY_TRASH_LOCK_SOLVED = 2046;
    static constexpr ProgressManager::ConditionType DAY_TRASH_OPENED = 2047;
    // The suitcase under the town map.
    static constexpr ProgressManager::ConditionType DAY_YELLOW_SUITCASE_LOCK_SOLVED = 2048;
    static constexpr ProgressManager::ConditionType DAY_YELLOW_SUITCASE_OPENED = 2049;
    // The yellow suitcase of the man by the elephant.
    static constexpr ProgressManager::ConditionType DAY_MAN_SUITCASE_LOCK_SOLVED = 2050;
    static constexpr ProgressManager::ConditionType DAY_MAN_SUITCASE_OPENED = 2051;
    static constexpr ProgressManager::ConditionType DAY_TOOLBOX_LOCK_SOLVED = 2052;
    static constexpr ProgressManager::ConditionType DAY_TOOLBOX_OPENED = 2053;
    static constexpr ProgressManager::ConditionType SILVER_BAG_LOCK_SOLVED = 2054;
    static constexpr ProgressManager::ConditionType SILVER_BAG_OPENED = 2055;
    static constexpr ProgressManager::ConditionType BENCH_SUITCASE_LOCK_SOLVED = 2058;
    static constexpr ProgressManager::ConditionType BENCH_SUITCASE_OPENED = 2059;
    static constexpr ProgressManager::ConditionType BIKE_BOX_LOCK_SOLVED = 2060;
    static constexpr ProgressManager::ConditionType BIKE_BOX_OPENED = 2061;
    static constexpr ProgressManager::ConditionType FENCE_BOX_LOCK_SOLVED = 2062;
    static constexpr ProgressManager::ConditionType FENCE_BOX_OPENED = 2063;
    static constexpr ProgressManager::ConditionType DAY_CENTRE_BELL_RUNG = 2113;
    static constexpr ProgressManager::ConditionType DAY_COUNTER_BELL_RUNG = 2114;
    static constexpr ProgressManager::ConditionType DAY_BUS_LEFT = 2115;
    // Opened with the fence box's key.
    static constexpr ProgressManager::ConditionType DAY_PHONE_BOX_OPENED = 2131;

    // The beach.
    static constexpr ProgressManager::ConditionType HAMMOCK_CUT = 2056;  // The man falls with it.
    static constexpr ProgressManager::ConditionType TURTLE_ROPE_CUT = 2057;
    static constexpr ProgressManager::ConditionType SANTA_BAG_LOCK_SOLVED = 2064;
    static constexpr ProgressManager::ConditionType SANTA_BAG_OPENED = 2065;
    static constexpr ProgressManager::ConditionType SAND_TOOLBOX_LOCK_SOLVED = 2066;
    static constexpr ProgressManager::ConditionType SAND_TOOLBOX_OPENED = 2067;
    static constexpr ProgressManager::ConditionType VENUE_SUITCASE_LOCK_SOLVED = 2068;
    static constexpr ProgressManager::ConditionType VENUE_SUITCASE_OPENED = 2069;
    static constexpr ProgressManager::ConditionType BOAT_BOX_LOCK_SOLVED = 2070;
    static constexpr ProgressManager::ConditionType BOAT_BOX_OPENED = 2071;
    static constexpr ProgressManager::ConditionType CAMERA_MAN_BAG_LOCK_SOLVED = 2072;
    static constexpr ProgressManager::ConditionType CAMERA_MAN_BAG_OPENED = 2073;
    static constexpr ProgressManager::ConditionType BEACH_COOLER_BOX_LOCK_SOLVED = 2074;
    static constexpr ProgressManager::ConditionType BEACH_COOLER_BOX_OPENED = 2075;
    static constexpr ProgressManager::ConditionType RED_COOLER_BOX_LOCK_SOLVED = 2076;
    static constexpr ProgressManager::ConditionType RED_COOLER_BOX_OPENED = 2077;
    static constexpr ProgressManager::ConditionType RADIO_LOCK_SOLVED = 2078;
    static constexpr ProgressManager::ConditionType RADIO_OPENED = 2079;
    static constexpr ProgressManager::ConditionType BAR_GUITAR_CASE_LOCK_SOLVED = 2080;
    static constexpr ProgressManager::ConditionType BAR_GUITAR_CASE_OPENED = 2081;
    static constexpr ProgressManager::ConditionType DIVER_SUITCASE_LOCK_SOLVED = 2082;
    static constexpr ProgressManager::ConditionType DIVER_SUITCASE_OPENED = 2083;
    // Opened with its key.
    static constexpr ProgressManager::ConditionType COTTAGE_OPENED = 2116;
    static constexpr ProgressManager::ConditionType CAFE_BELL_RUNG = 2117;
    static constexpr ProgressManager::ConditionType CAFE_WAITER_CAME = 2119;
    static constexpr ProgressManager::ConditionType SURFBOARD_GLUED = 2118;
    static constexpr ProgressManager::ConditionType RALLY_WON = 2120;
    static constexpr ProgressManager::ConditionType SAND_TOOLBOX_DUG = 2121;
    static constexpr ProgressManager::ConditionType BAR_BELL_RUNG = 2122;
    static constexpr ProgressManager::ConditionType BAR_WAITER_CAME = 2123;

    // The evening town.
    static constexpr ProgressManager::ConditionType EVENING_YELLOW_SUITCASE_LOCK_SOLVED = 2201;
    static constexpr ProgressManager::ConditionType EVENING_YELLOW_SUITCASE_OPENED = 2202;
    static constexpr ProgressManager::ConditionType MAP_SUITCASE_LOCK_SOLVED = 2203;
    static constexpr ProgressManager::ConditionType MAP_SUITCASE_OPENED = 2204;
    static constexpr ProgressManager::ConditionType EVENING_TOOLBOX_LOCK_SOLVED = 2205;
    static constexpr ProgressManager::ConditionType EVENING_TOOLBOX_OPENED = 2206;
    // The blue box's three meters.
    static constexpr ProgressManager::ConditionType BLUE_BOX_LOCK_SOLVED = 2221;
    static constexpr ProgressManager::ConditionType BLUE_BOX_OPENED = 2222;
    // The sign behind the bike painted.
    static constexpr ProgressManager::ConditionType CYCLIST_RODE_AWAY = 2223;
    // Over the banana peel at the crossing: the restaurant opens.
    static constexpr ProgressManager::ConditionType CYCLIST_FELL = 2244;
    // The man at the centre table after five drinks.
    static constexpr ProgressManager::ConditionType CENTRE_MAN_FELL = 2227;
    // The left table's dish stacked as its menu shows.
    static constexpr ProgressManager::ConditionType DISH_LAID = 2226;
    static constexpr ProgressManager::ConditionType WINE_POURED = 2229;
    static constexpr ProgressManager::ConditionType RIGHT_TABLE_BELL_RUNG = 2225;
    static constexpr ProgressManager::ConditionType RIGHT_TABLE_WAITER_CAME = 2228;
    static constexpr ProgressManager::ConditionType EVENING_COUNTER_JUICE_SOLVED = 2224;
    // Opens the way into the hotel.
    static constexpr ProgressManager::ConditionType ICE_CONES_SOLVED = 2230;
    static constexpr ProgressManager::ConditionType ICE_SHOP_EMPTIED = 2231;
    static constexpr ProgressManager::ConditionType EVENING_BUS_LEFT = 2232;
    // Opened with the parasol's key.
    static constexpr ProgressManager::ConditionType EVENING_PHONE_BOX_OPENED = 2233;
    static constexpr ProgressManager::ConditionType MOP_GLUED = 2234;
    // The evening beach elephant's trunk.
    static constexpr ProgressManager::ConditionType TRUNK_GLUED = 2235;

    // The evening hotel.
    static constexpr ProgressManager::ConditionType EVENING_TV_LEFT_DRAWER_LOCK_SOLVED = 2207;
    static constexpr ProgressManager::ConditionType EVENING_TV_LEFT_DRAWER_OPENED = 2208;
    static constexpr ProgressManager::ConditionType EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED = 2209;
    static constexpr ProgressManager::ConditionType EVENING_TV_RIGHT_DRAWER_OPENED = 2210;
    static constexpr ProgressManager::ConditionType EVENING_LEFT_CHEST_LOCK_SOLVED = 2211;
    static constexpr ProgressManager::ConditionType EVENING_LEFT_CHEST_OPENED = 2212;
    static constexpr ProgressManager::ConditionType EVENING_RIGHT_CHEST_LOCK_SOLVED = 2213;
    static constexpr ProgressManager::ConditionType EVENING_RIGHT_CHEST_OPENED = 2214;
    // By the big porcupinefish.
    static constexpr ProgressManager::ConditionType PARASOL_FLOAT_BURST = 2236;
    // Ten presses on the massage bed.
    static constexpr ProgressManager::ConditionType MASSAGE_DONE = 2130;
    static constexpr ProgressManager::ConditionType MASSAGE_FIGURE_GONE = 2133;
    // The closing sequence's massage figure shown in the hotel.
    static constexpr ProgressManager::ConditionType CLOSING_MASSAGE_SHOWN = 2245;

    // The evening beach.
    static constexpr ProgressManager::ConditionType EVENING_COTTAGE_LOCK_SOLVED = 2215;
    static constexpr ProgressManager::ConditionType EVENING_COTTAGE_OPENED = 2216;
    static constexpr ProgressManager::ConditionType EVENING_RED_COOLER_BOX_LOCK_SOLVED = 2217;
    static constexpr ProgressManager::ConditionType EVENING_RED_COOLER_BOX_OPENED = 2218;
    static constexpr ProgressManager::ConditionType EVENING_GUITAR_CASE_LOCK_SOLVED = 2219;
    static constexpr ProgressManager::ConditionType EVENING_GUITAR_CASE_OPENED = 2220;
    // By the big porcupinefish.
    static constexpr ProgressManager::ConditionType TURTLE_BALLOON_BURST = 2237;
    static constexpr ProgressManager::ConditionType BEACH_CHAIR_TINTED = 2238;
    // Completed at every start of the play scene.
    static constexpr ProgressManager::ConditionType SHELL_ON_SAND = 2239;
    static constexpr ProgressManager::ConditionType DRONE_CALLED = 2240;
    static constexpr ProgressManager::ConditionType DRONE_LANDED = 2241;
    // It starts the closing sequence.
    static constexpr ProgressManager::ConditionType EVENING_HAMMOCK_CUT = 2242;
    static constexpr ProgressManager::ConditionType ELEPHANT_NET_CUT = 2243;

    // The numbering, not conditions: the rows of the condition table, and the bonus stage's
    // conditions (cleared for its replay).
    struct Range {
        // Row id − FIRST of the condition table.
        static constexpr ProgressManager::ConditionType FIRST = 2001;
        static constexpr ProgressManager::ConditionType FIRST_EVENING = 2201;
    };
};
