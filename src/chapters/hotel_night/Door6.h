#pragma once
// The balcony door close-up of view 6. So far only what the phone's cut-scene pushes; the chapter fills
// in the door.

#include "framework/ObjectLayer.h"

class Door6 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Door6.csb";

    static Door6* create();
    bool init() override;

protected:
    Door6() = default;
};
