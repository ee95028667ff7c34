#pragma once
// The left window of the bed wall (view 10) behind its blind, with the left chest below it; the
// binoculars (item 1058) on the uncovered window show the view out of it.

#include "framework/BlindWindow.h"

class BlindLeftView10 : public BlindWindow {
public:
    static constexpr const char* LAYER_NAME = "BlindLeftView10.csb";
    static constexpr float REST_Y = 300.0f;

    static BlindLeftView10* create();

protected:
    BlindLeftView10();
};
