#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class Bed6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Bed6.csb";

    static Bed6* create();
    bool init() override;

protected:
    Bed6() = default;
};
