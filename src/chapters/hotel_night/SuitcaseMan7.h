#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class SuitcaseMan7 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseMan7.csb";

    static SuitcaseMan7* create();
    bool init() override;

protected:
    SuitcaseMan7() = default;
};
