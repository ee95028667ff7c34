#pragma once
// The evening beach's floor once the turtle has gone (view 32): a picture only.

#include "framework/EveningCloseUp.h"

class StarFloor32 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "StarFloor32.csb";

    static StarFloor32* create();
    bool init() override;

protected:
    StarFloor32() = default;
};
