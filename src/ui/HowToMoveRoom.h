#pragma once
// The one-time page that explains moving between the rooms of the bonus stage. The play scene
// adds it 2 s after a start once the story is cleared; opening it completes condition 2003, so it
// is never shown again.

#include "ui/PagesOverlay.h"

class HowToMoveRoom : public PagesOverlay {
public:
    static constexpr const char* LAYER_NAME = "HowToMoveRoom.csb";

    static HowToMoveRoom* create();
    using BaseLayer::init;
    bool init() override;

    // The caption as text (sentence 56) on devices that are not Japanese.
    void localize();

protected:
    HowToMoveRoom() = default;
};
