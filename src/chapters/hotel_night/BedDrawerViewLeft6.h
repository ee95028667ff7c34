#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class BedDrawerViewLeft6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerViewLeft6.csb";

    static BedDrawerViewLeft6* create();
    bool init() override;

protected:
    BedDrawerViewLeft6() = default;
};
