#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class DrawerClock6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "DrawerClock6.csb";

    static DrawerClock6* create();
    bool init() override;

protected:
    DrawerClock6() = default;
};
