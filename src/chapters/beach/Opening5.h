#pragma once
// The beach opening (condition 2128). So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class Opening5 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Opening5.csb";

    static Opening5* create();
    bool init() override;

protected:
    Opening5() = default;
};
