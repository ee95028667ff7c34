#pragma once
// The evening-town panorama behind the room. So far only what the play scene needs: create, scroll with a turn and load from
// progress; the chapter fills in the pictures' moves.

#include "framework/BaseLayer.h"

class KarsunEvening21_24_BackScroll : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunEvening21_24_BackScroll.csb";

    static KarsunEvening21_24_BackScroll* create();
    bool init() override;

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll();
    // Redraws from progress.
    void load();

protected:
    KarsunEvening21_24_BackScroll() = default;
};
