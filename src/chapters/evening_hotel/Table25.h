#pragma once
// The table behind the front view's door (view 25): the donuts (item 1115) to take, and the key
// tag whose room number opens the TV board's left drawer.

#include "framework/EveningCloseUp.h"

class Table25 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Table25.csb";

    static Table25* create();
    bool init() override;
    void loadLayer() override {}

protected:
    Table25() = default;
};
