#pragma once
// The lock of the yellow suitcase (view 21): three keys; the last five presses equal to the
// answer solve it (2201) once the ice-cone lock of view 22 is solved (2230).

#include <vector>

#include "framework/PressSequenceLock.h"

class SuitcaseYellowInput21 : public PressSequenceLock {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseYellowInput21.csb";
    static constexpr int KEY_COUNT = 3;
    static const std::vector<int> CORRECT_ARRAY;

    static SuitcaseYellowInput21* create();

protected:
    SuitcaseYellowInput21();
    void playPress(engine::ui::Widget* key) override;
    bool prerequisite() const override;
};
