#pragma once
// The hexagon tiling mini-game. So far the layer, its scene file and what the mini-game base asks of it;
// the game itself comes with its own layer.

#include "framework/GameLayer.h"

class HaxagonPuzzle : public GameLayer {
public:
    static constexpr const char* LAYER_NAME = "HaxagonPuzzle.csb";
    static constexpr ProgressManager::ConditionType TUTORIAL_CONDITION = 2088;
    static constexpr SentenceManager::SentenceType FIRST_PAGE_SENTENCE = 76;
    static constexpr int MAX_LEVEL = 12;

    static HaxagonPuzzle* create();
    using GameLayer::init;
    bool init() override;

    // While the hint button is visible.
    bool canShowHint() override;
    void restart() override;
    void incentive() override;

protected:
    HaxagonPuzzle() = default;
};
