#pragma once
// The town by day, views 13 to 16. So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class KarsunDaytime13_16 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunDaytime13_16.csb";

    static KarsunDaytime13_16* create();
    bool init() override;

protected:
    KarsunDaytime13_16() = default;
};
