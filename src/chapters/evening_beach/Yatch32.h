#pragma once
// The yachts seen through the binoculars from the bar (view 32): yacht k sets off after k
// seconds and crosses the view in 15 k seconds, the odd ones to the right, the even ones to the
// left. Each opening starts them afresh from the scene file.

#include "framework/EveningCloseUp.h"

class Yatch32 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Yatch32.csb";
    static constexpr int YACHTS = 4;
    static constexpr float CROSSING = 15.0f;
    static constexpr float DISTANCE = 640.0f;

    static Yatch32* create();
    bool init() override;

protected:
    Yatch32() = default;
};
