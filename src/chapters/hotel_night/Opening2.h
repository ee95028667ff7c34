#pragma once
// The opening of the hotel at night: the three picture panels of the chapter openings, started
// only by a tap on the first one. Its end records condition 2125.

#include "data/ConditionIds.h"
#include "framework/ChapterOpening.h"

class Opening2 : public ChapterOpening {
public:
    static constexpr const char* LAYER_NAME = "Opening2.csb";

    static Opening2* create();

protected:
    Opening2()
        : ChapterOpening({.file = LAYER_NAME,
                          .topBar = "View7 3.png",
                          .bottomBar = "View7 4.png",
                          .afterFirst = "View6",
                          .afterSecond = "View8",
                          .seenCondition = ConditionIds::HOTEL_NIGHT_OPENING_SEEN}) {}
};
