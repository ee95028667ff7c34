#pragma once
// The tutorial pages. So far only their creation, for GameManager::showTutorialLayer, and what
// the play scene relies on: the tutorial flag of GameManager is set exactly while one exists, and
// its init completes the tutorial condition 2001.

#include "framework/BaseLayer.h"

class TutorialLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "TutorialLayer.csb";

    static TutorialLayer* create();
    using BaseLayer::init;
    bool init() override;

    ~TutorialLayer() override;

protected:
    TutorialLayer();
};
