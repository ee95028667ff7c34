#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class BalconyParasol6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BalconyParasol6.csb";

    static BalconyParasol6* create();
    bool init() override;

protected:
    BalconyParasol6() = default;
};
