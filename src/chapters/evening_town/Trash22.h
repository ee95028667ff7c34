#pragma once
// The trash can of the right view (view 22), a plain container whose banana (item 1149) lies on
// top, in sight and within reach whether the lid is open or not.

#include "framework/EveningCloseUp.h"

class Trash22 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Trash22.csb";
    static constexpr float TABLET_Y = 742.5f;

    static Trash22* create();
    bool init() override;

protected:
    Trash22() = default;
};
