#pragma once
// The day-town opening (condition 2127). So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class Opening4 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Opening4.csb";

    static Opening4* create();
    bool init() override;

protected:
    Opening4() = default;
};
