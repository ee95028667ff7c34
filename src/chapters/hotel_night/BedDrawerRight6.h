#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class BedDrawerRight6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerRight6.csb";

    static BedDrawerRight6* create();
    bool init() override;

protected:
    BedDrawerRight6() = default;
};
