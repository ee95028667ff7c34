#pragma once
// The opening of the hotel at night: the three picture panels of the chapter openings, started
// only by a tap on the first one. Its end records condition 2125.

#include "framework/ChapterOpening.h"

class Opening2 : public ChapterOpening {
public:
    static constexpr const char* LAYER_NAME = "Opening2.csb";
    static constexpr int OPENING_SEEN = 2125;

    static Opening2* create();

protected:
    Opening2()
        : ChapterOpening({.file = LAYER_NAME,
                          .topBar = "View7 3.png",
                          .bottomBar = "View7 4.png",
                          .afterFirst = "View6",
                          .afterSecond = "View8",
                          .seenCondition = OPENING_SEEN}) {}
};
