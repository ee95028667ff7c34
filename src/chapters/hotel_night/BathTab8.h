#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class BathTab8 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BathTab8.csb";

    static BathTab8* create();
    bool init() override;

protected:
    BathTab8() = default;
};
