#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class Aquarium7 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Aquarium7.csb";

    static Aquarium7* create();
    bool init() override;

protected:
    Aquarium7() = default;
};
