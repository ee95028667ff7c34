#pragma once
// The beach figures in front of the room. So far only what the play scene needs: create, scroll with a turn and load from
// progress; the chapter fills in the pictures' moves.

#include "framework/BaseLayer.h"

class Beach17_20_FrontScroll : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "Beach17_20_FrontScroll.csb";

    static Beach17_20_FrontScroll* create();
    bool init() override;

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll();
    // Redraws from progress.
    void load();

protected:
    Beach17_20_FrontScroll() = default;
};
