#pragma once
// The hotel-by-day opening (condition 2126). So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class Opening3 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Opening3.csb";

    static Opening3* create();
    bool init() override;

protected:
    Opening3() = default;
};
