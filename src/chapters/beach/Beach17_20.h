#pragma once
// The beach, views 17 to 20. So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class Beach17_20 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Beach17_20.csb";

    static Beach17_20* create();
    bool init() override;

protected:
    Beach17_20() = default;
};
