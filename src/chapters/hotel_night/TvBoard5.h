#pragma once
// The television close-up of view 5. So far only what the remote control's cut-scene pushes; the chapter
// fills in the screen, the line drawing and the number.

#include "framework/ObjectLayer.h"

class TvBoard5 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoard5.csb";

    static TvBoard5* create();
    bool init() override;

protected:
    TvBoard5() = default;
};
