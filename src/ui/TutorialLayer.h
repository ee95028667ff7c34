#pragma once
// The tutorial pages. So far only their creation, for GameManager::showTutorialLayer.

#include "framework/BaseLayer.h"

class TutorialLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "TutorialLayer.csb";

    static TutorialLayer* create();
    using BaseLayer::init;
    bool init() override;

protected:
    TutorialLayer() = default;
};
