#pragma once
// The side of the evening hotel's bed with the right chest (view 26): the chest ("touch") and the
// bedside lamp on it ("lamp").

#include "framework/EveningCloseUp.h"

class BedDrawerRightView26 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerRightView26.csb";

    static BedDrawerRightView26* create();
    bool init() override;

protected:
    BedDrawerRightView26() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* lamp = nullptr;
};
