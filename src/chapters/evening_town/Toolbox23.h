#pragma once
// The toolbox in the manhole (view 23), shut by its digit lock (ToolboxInput23, 2205). Once
// solved it opens by itself the first time (2206) and with a tap on later visits, and holds the
// tuktuk's key (item 1157).

#include "framework/EveningCloseUp.h"

class Toolbox23 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Toolbox23.csb";

    static Toolbox23* create();
    bool init() override;

protected:
    Toolbox23() = default;
};
