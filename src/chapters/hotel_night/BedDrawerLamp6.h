#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class BedDrawerLamp6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerLamp6.csb";

    static BedDrawerLamp6* create();
    bool init() override;

protected:
    BedDrawerLamp6() = default;
};
