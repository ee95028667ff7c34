#pragma once
// The parasol corner's table under the closed parasol (view 17), while the float ring is on it.

#include "chapters/beach/ParasolTable17.h"

class ParasolClose17 : public ParasolTable17 {
public:
    static constexpr const char* LAYER_NAME = "ParasolClose17.csb";

    static ParasolClose17* create();

protected:
    ParasolClose17() : ParasolTable17({.layerName = LAYER_NAME, .hasEmpty = false, .weddingOnceHeelUsed = true}) {}
};
