#pragma once
// The evening beach, views 29 to 32, pushed onto the evening town. So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class BeachEvening_29_33 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachEvening_29_33.csb";

    static BeachEvening_29_33* create();
    bool init() override;

protected:
    BeachEvening_29_33() = default;
};
