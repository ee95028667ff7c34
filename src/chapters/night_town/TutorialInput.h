#pragma once
// The tutorial room's lock: four bars of four pictures. It can be solved only at the tutorial's
// third step; opened at the second, it shows the step's coach mark and clears an answer set on
// an earlier visit, so that the player enters it once more under the coach mark.

#include <vector>

#include "framework/BarLock.h"

class TutorialInput : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "TutorialInput.csb";
    static constexpr int COACH_STEP = 2;
    static constexpr int SOLVE_STEP = 3;
    static constexpr int COACH_SENTENCE = 37;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static TutorialInput* create();
    ~TutorialInput() override;
    using BarLock::init;
    bool init() override;
    // At the tutorial's second step: the answer cleared if it stands, then the coach mark.
    void showLayer();

protected:
    TutorialInput();
    bool prerequisite() const override;
};
