#pragma once
// The opening of the hotel by day: the three picture panels of the chapter openings, started
// only by a tap on the first one. Its end records condition 2126.

#include "data/ConditionIds.h"
#include "framework/ChapterOpening.h"

class Opening3 : public ChapterOpening {
public:
    static constexpr const char* LAYER_NAME = "Opening3.csb";

    static Opening3* create();

protected:
    Opening3()
        : ChapterOpening({.file = LAYER_NAME,
                          .topBar = "View10 3.png",
                          .bottomBar = "View10 4.png",
                          .afterFirst = "View9",
                          .afterSecond = "TelephoneView11",
                          .seenCondition = ConditionIds::HOTEL_DAY_OPENING_SEEN}) {}
};
