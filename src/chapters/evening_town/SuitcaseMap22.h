#pragma once
// The suitcase by the town map (view 22), shut by its bar lock (SuitcaseMapInput22, 2203).
// Once solved it opens by itself the first time (2204) and with a tap on later visits, and holds
// the bond (item 1154).

#include "framework/EveningCloseUp.h"

class SuitcaseMap22 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseMap22.csb";

    static SuitcaseMap22* create();
    bool init() override;

protected:
    SuitcaseMap22() = default;
};
