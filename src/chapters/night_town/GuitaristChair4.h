#pragma once
// The guitarist's chair, where the brush (item 1002) lies once the effector game is solved.

#include "framework/CloseUpLayer.h"

class GuitaristChair4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "GuitaristChair4.csb";

    static GuitaristChair4* create();
    bool init() override;

protected:
    GuitaristChair4() = default;
};
