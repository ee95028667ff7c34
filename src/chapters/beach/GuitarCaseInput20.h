#pragma once
// The guitarist's case's lock at the bar (view 20): three keys that show nothing of a press; the
// last six presses equal to the answer solve it (2080) once the binoculars (item 1105) have been
// picked up. The solve that comes second of this one and the Santa bag's (2064) uses the
// binoculars up.

#include <vector>

#include "framework/PressSequenceLock.h"

class GuitarCaseInput20 : public PressSequenceLock {
public:
    static constexpr const char* LAYER_NAME = "GuitarCaseInput20.csb";
    static constexpr int KEY_COUNT = 3;
    // The order in which the dolphins "1" to "3" jump one at a time through the binoculars at the
    // net (view 19), which shows it.
    static const std::vector<int> CORRECT_ARRAY;

    static GuitarCaseInput20* create();

protected:
    GuitarCaseInput20();
    void playPress(engine::ui::Widget* key) override;
    bool prerequisite() const override;
    void beforeCondition() override;
};
