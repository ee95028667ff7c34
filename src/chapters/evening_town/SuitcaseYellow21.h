#pragma once
// The yellow suitcase of view 21, shut by its press-sequence lock (SuitcaseYellowInput21,
// condition 2201): the first drawing after the solve records its opening (2202) and opens it 1 s
// later; later visits open it with a tap. The knife (item 1150) lies inside.

#include "framework/LockedCloseUp.h"

class SuitcaseYellow21 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseYellow21.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static SuitcaseYellow21* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    SuitcaseYellow21();
};
