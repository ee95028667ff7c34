#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class Balcony6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Balcony6.csb";

    static Balcony6* create();
    bool init() override;

protected:
    Balcony6() = default;
};
