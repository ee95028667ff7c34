#pragma once
// The night-town opening (condition 2124). So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class Opening1 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Opening1.csb";

    static Opening1* create();
    bool init() override;

protected:
    Opening1() = default;
};
