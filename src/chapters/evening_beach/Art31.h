#pragma once
// The elephant's art (view 31), a picture: the brush shows in it once the broken brush is used.

#include "framework/EveningCloseUp.h"

class Art31 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Art31.csb";

    static Art31* create();
    bool init() override;
    void loadLayer() override;

    engine::ui::Widget* brush = nullptr;

protected:
    Art31() = default;
};
