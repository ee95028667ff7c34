#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class SuitcaseManInput7 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseManInput7.csb";

    static SuitcaseManInput7* create();
    bool init() override;

protected:
    SuitcaseManInput7() = default;
};
