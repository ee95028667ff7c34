#pragma once
// The opening of the beach: the three picture panels of the chapter openings, started only by a
// tap on the first one. Condition 2128 is recorded under the black, just before it is popped, so
// an app closed during the last seconds of the closing does not show it again.

#include "data/ConditionIds.h"
#include "framework/ChapterOpening.h"

class Opening5 : public ChapterOpening {
public:
    static constexpr const char* LAYER_NAME = "Opening5.csb";

    static Opening5* create();

protected:
    Opening5()
        : ChapterOpening({.file = LAYER_NAME,
                          .topBar = "View20 3.png",
                          .bottomBar = "View20 4.png",
                          .afterFirst = "View19",
                          .afterSecond = "Chair17",
                          .seenCondition = ConditionIds::BEACH_OPENING_SEEN,
                          .seenAtPop = true}) {}
};
