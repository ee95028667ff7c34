#pragma once
// The hotel-at-night opening (condition 2125). So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class Opening2 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Opening2.csb";

    static Opening2* create();
    bool init() override;

protected:
    Opening2() = default;
};
