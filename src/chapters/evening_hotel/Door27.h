#pragma once
// The balcony door of the evening hotel's left view (view 27): "touch" leads out to the balcony.

#include "framework/EveningCloseUp.h"

class Door27 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Door27.csb";

    static Door27* create();
    bool init() override;

    engine::ui::Widget* touch = nullptr;

protected:
    Door27() = default;
};
