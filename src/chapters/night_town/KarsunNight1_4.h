#pragma once
// The night-town room, views 1 to 4. So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class KarsunNight1_4 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunNight1_4.csb";

    static KarsunNight1_4* create();
    bool init() override;

protected:
    KarsunNight1_4() = default;
};
