#pragma once
// The bed of the evening hotel's right view once the massage is over (view 26): the driver (item
// 1135) is picked up there.

#include "framework/EveningCloseUp.h"

class MassageBed26 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "MassageBed26.csb";

    static MassageBed26* create();
    bool init() override;

    engine::ui::Widget* item = nullptr;

protected:
    MassageBed26() = default;
};
