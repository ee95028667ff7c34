#pragma once
// The line-drawing mini-game that guides a rolling ball. So far the layer, its scene file and what the mini-game base asks of it;
// the game itself comes with its own layer.

#include "framework/GameLayer.h"

namespace engine {
class PhysicsContact;
}

class DrawObjGame : public GameLayer {
public:
    static constexpr const char* LAYER_NAME = "DrawObjGame.csb";
    static constexpr ProgressManager::ConditionType TUTORIAL_CONDITION = 2010;
    static constexpr SentenceManager::SentenceType FIRST_PAGE_SENTENCE = 69;
    static constexpr int MAX_LEVEL = 12;
    // A skip was accepted in the game's skip dialog.
    static bool ClearFlg;

    static DrawObjGame* create();
    ~DrawObjGame() override;
    using GameLayer::init;
    bool init() override;

    // While the hint button is visible.
    bool canShowHint() override;
    void restart() override;
    void incentive() override;

    virtual bool onContactBegin(engine::PhysicsContact& contact);

protected:
    DrawObjGame() = default;
};
