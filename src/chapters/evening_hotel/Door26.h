#pragma once
// The door of the evening hotel's right view (view 26): the fishing rod (item 1120) shows on the
// floor behind it until it is picked up there; "touch" opens the floor.

#include "framework/EveningCloseUp.h"

class Door26 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Door26.csb";

    static Door26* create();
    bool init() override;
    void loadLayer() override;

    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* touch = nullptr;

protected:
    Door26() = default;
};
