#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class WashbasinLeft8 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "WashbasinLeft8.csb";

    static WashbasinLeft8* create();
    bool init() override;

protected:
    WashbasinLeft8() = default;
};
