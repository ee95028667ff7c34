#pragma once
// The star picture over the washbasin (view 28): it only shows itself; its columns of stars are
// the answer of the TV board's right drawer.

#include "framework/EveningCloseUp.h"

class WashbasinStar28 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "WashbasinStar28.csb";

    static WashbasinStar28* create();
    bool init() override;
    void loadLayer() override {}

protected:
    WashbasinStar28() = default;
};
