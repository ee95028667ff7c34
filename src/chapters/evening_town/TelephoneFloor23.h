#pragma once
// The floor of the telephone box of view 23, where the cutter (item 1146) lies until it is taken.

#include "framework/EveningCloseUp.h"

class TelephoneFloor23 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TelephoneFloor23.csb";

    static TelephoneFloor23* create();
    bool init() override;

protected:
    TelephoneFloor23() = default;
};
