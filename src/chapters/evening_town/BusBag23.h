#pragma once
// The man's bag at the bus stop (view 23), a plain container holding the mop head (item 1140).

#include "framework/EveningCloseUp.h"

class BusBag23 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BusBag23.csb";

    static BusBag23* create();
    bool init() override;

protected:
    BusBag23() = default;
};
