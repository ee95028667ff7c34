#pragma once
// The view-21 close-up of the far side of the square. So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class OverThere21 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "OverThere21.csb";

    static OverThere21* create();
    bool init() override;

protected:
    OverThere21() = default;
};
