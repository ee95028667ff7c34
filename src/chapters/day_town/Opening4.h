#pragma once
// The opening of the town by day: the three picture panels of the chapter openings, started
// only by a tap on the first one. Its end records condition 2127.

#include "data/ConditionIds.h"
#include "framework/ChapterOpening.h"

class Opening4 : public ChapterOpening {
public:
    static constexpr const char* LAYER_NAME = "Opening4.csb";

    static Opening4* create();

protected:
    Opening4()
        : ChapterOpening({.file = LAYER_NAME,
                          .topBar = "View15 3.png",
                          .bottomBar = "View15 4.png",
                          .afterFirst = "View16",
                          .afterSecond = "BoardView13",
                          .seenCondition = ConditionIds::DAY_TOWN_OPENING_SEEN}) {}
};
