#pragma once
// The pug on the bus stop's bench (view 23): it barks at a tap, at most once a second.

#include "framework/EveningCloseUp.h"

class PugChair23 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "PugChair23.csb";

    static PugChair23* create();
    bool init() override;

protected:
    PugChair23() = default;
};
