#pragma once
// The three tutorial pages ("swipe", "memo", "hint") over the play scene, shown once at the start
// of a new story, with a skip button. Creating them completes the tutorial condition 2001.

#include "engine/ui/Button.h"
#include "ui/PagesOverlay.h"

class TutorialLayer : public PagesOverlay {
public:
    static constexpr const char* LAYER_NAME = "TutorialLayer.csb";

    static TutorialLayer* create();
    using BaseLayer::init;
    bool init() override;

    // Captions from the sentence table on devices that are not Japanese.
    void localize();

    engine::ui::Button* getSkipButton() const { return skip; }

protected:
    TutorialLayer() = default;

    engine::ui::Button* skip = nullptr;
};
