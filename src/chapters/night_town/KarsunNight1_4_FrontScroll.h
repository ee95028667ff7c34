#pragma once
// The night-town figures in front of the room. So far only what the play scene needs: create, scroll with a turn and load from
// progress; the chapter fills in the pictures' moves.

#include "framework/BaseLayer.h"

class KarsunNight1_4_FrontScroll : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunNight1_4_FrontScroll.csb";

    static KarsunNight1_4_FrontScroll* create();
    bool init() override;

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll();
    // Redraws from progress.
    void load();

protected:
    KarsunNight1_4_FrontScroll() = default;
};
