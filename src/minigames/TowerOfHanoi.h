#pragma once
// The tower-of-Hanoi mini-game. So far the layer, its scene file and what the mini-game base asks of it;
// the game itself comes with its own layer.

#include "framework/GameLayer.h"

class TowerOfHanoi : public GameLayer {
public:
    static constexpr const char* LAYER_NAME = "TowerOfHanoi.csb";
    static constexpr ProgressManager::ConditionType TUTORIAL_CONDITION = 2008;
    static constexpr SentenceManager::SentenceType FIRST_PAGE_SENTENCE = 67;
    static constexpr int MAX_LEVEL = 12;
    // A skip was accepted in the game's skip dialog.
    static bool ClearFlg;

    static TowerOfHanoi* create();
    ~TowerOfHanoi() override;
    using GameLayer::init;
    bool init() override;

    // While the hint button is visible.
    bool canShowHint() override;
    void restart() override;
    void incentive() override;

protected:
    TowerOfHanoi() = default;
};
