#pragma once
// The cottage of the right view (view 30), a lock container: "touch" pushes the digit lock
// CottageInput30 until it is solved (2215); the first redraw after the solve records 2216 and
// opens the door 1 s later onto the scoop (item 1161).

#include "framework/EveningCloseUp.h"

class Cottage30 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Cottage30.csb";

    static Cottage30* create();
    ~Cottage30() override;
    bool init() override;

protected:
    Cottage30() = default;
};
