#pragma once
// The boat's chair (view 30), where the catch lies once the worm is on the line: item 1158.

#include "framework/EveningCloseUp.h"

class BoatChair30 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BoatChair30.csb";

    static BoatChair30* create();
    bool init() override;

protected:
    BoatChair30() = default;
};
