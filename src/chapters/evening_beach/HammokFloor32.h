#pragma once
// The sand under the cut hammock (view 32), reachable once the hammock is cut: the bonus
// collectible of location 1210 hides at "flower"; the fishing rod's handle lies there while it
// is not got.

#include "framework/EveningCloseUp.h"

class HammokFloor32 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "HammokFloor32.csb";

    static HammokFloor32* create();
    bool init() override;
    void loadLayer() override;

protected:
    HammokFloor32() = default;

private:
    engine::ui::Widget* flower = nullptr;
    engine::ui::Widget* fishingRod = nullptr;
};
