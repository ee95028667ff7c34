#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class Pug7 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Pug7.csb";

    static Pug7* create();
    bool init() override;

protected:
    Pug7() = default;
};
