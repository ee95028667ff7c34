#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class Washbasin8 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Washbasin8.csb";

    static Washbasin8* create();
    bool init() override;

protected:
    Washbasin8() = default;
};
