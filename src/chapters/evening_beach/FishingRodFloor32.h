#pragma once
// The fishing rod's tip on the sand (view 32): its pick-up (item 1119) and nothing else. The
// play scene marks the tip got at every start, so in play the room never offers this close-up.

#include "framework/EveningCloseUp.h"

class FishingRodFloor32 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "FishingRodFloor32.csb";

    static FishingRodFloor32* create();
    bool init() override;

protected:
    FishingRodFloor32() = default;

private:
    engine::ui::Widget* item = nullptr;
};
