#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class LampNumber6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "LampNumber6.csb";

    static LampNumber6* create();
    bool init() override;

protected:
    LampNumber6() = default;
};
