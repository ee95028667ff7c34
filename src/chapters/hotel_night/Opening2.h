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
    Opening2() : ChapterOpening({LAYER_NAME, "View7 3.png", "View7 4.png", "View6", "View8", OPENING_SEEN}) {}
};
