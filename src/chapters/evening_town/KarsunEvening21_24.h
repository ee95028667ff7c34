#pragma once
// The evening town, views 21 to 24, the bottom of the bonus stage. So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class KarsunEvening21_24 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunEvening21_24.csb";

    static KarsunEvening21_24* create();
    bool init() override;

protected:
    KarsunEvening21_24() = default;
};
