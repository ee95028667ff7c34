#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class Door7 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Door7.csb";

    static Door7* create();
    bool init() override;

protected:
    Door7() = default;
};
