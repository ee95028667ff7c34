#pragma once
// The door of the front view (view 25), opening onto the table; the donuts (item 1115) show
// through it until they are taken from the table.

#include "framework/EveningCloseUp.h"

class Door25 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Door25.csb";

    static Door25* create();
    bool init() override;
    void loadLayer() override;

protected:
    Door25() = default;

private:
    engine::ui::Widget* donuts = nullptr;
};
