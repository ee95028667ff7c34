#pragma once
// The balcony behind the evening hotel's left door (view 27): "touch" shows the parasol.

#include "framework/EveningCloseUp.h"

class Balcony27 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Balcony27.csb";

    static Balcony27* create();
    bool init() override;

    engine::ui::Widget* touch = nullptr;

protected:
    Balcony27() = default;
};
