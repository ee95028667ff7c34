#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class Fireplace7 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Fireplace7.csb";

    static Fireplace7* create();
    bool init() override;

protected:
    Fireplace7() = default;
};
