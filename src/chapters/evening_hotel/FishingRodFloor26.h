#pragma once
// The floor behind the evening hotel's right door (view 26), where the fishing rod (item 1120)
// is picked up.

#include "framework/EveningCloseUp.h"

class FishingRodFloor26 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "FishingRodFloor26.csb";

    static FishingRodFloor26* create();
    bool init() override;

    engine::ui::Widget* item = nullptr;

protected:
    FishingRodFloor26() = default;
};
