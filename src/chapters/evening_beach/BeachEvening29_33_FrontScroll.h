#pragma once
// The evening-beach figures in front of the room. So far only what the play scene needs: create, scroll with a turn and load from
// progress; the chapter fills in the pictures' moves.

#include "framework/BaseLayer.h"

class BeachEvening29_33_FrontScroll : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachEvening29_33_FrontScroll.csb";

    static BeachEvening29_33_FrontScroll* create();
    bool init() override;

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll();
    // Redraws from progress.
    void load();

    // The cameraman of view 30, hidden by the play scene when the evening beach is pushed.
    engine::Node* cameraman30 = nullptr;

protected:
    BeachEvening29_33_FrontScroll() = default;
};
