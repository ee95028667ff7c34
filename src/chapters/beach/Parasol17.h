#pragma once
// The parasol corner's table under the open parasol (view 17), once the float ring is burst.

#include "chapters/beach/ParasolTable17.h"

class Parasol17 : public ParasolTable17 {
public:
    static constexpr const char* LAYER_NAME = "Parasol17.csb";

    static Parasol17* create();

protected:
    Parasol17() : ParasolTable17({.layerName = LAYER_NAME, .hasEmpty = true, .weddingOnceHeelUsed = false}) {}
};
