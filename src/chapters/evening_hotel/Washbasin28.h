#pragma once
// The washbasin of the back view (view 28): its left and right drawers and the star picture
// above it, each opening its own close-up.

#include "framework/EveningCloseUp.h"

class Washbasin28 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Washbasin28.csb";

    static Washbasin28* create();
    bool init() override;
    void loadLayer() override {}

protected:
    Washbasin28() = default;
};
