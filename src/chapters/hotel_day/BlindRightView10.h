#pragma once
// The right window of the bed wall (view 10) behind its blind, with the right chest and its
// toaster below it; the binoculars (item 1058) on the uncovered window show the view out of it.

#include "framework/BlindWindow.h"

class BlindRightView10 : public BlindWindow {
public:
    static constexpr const char* LAYER_NAME = "BlindRightView10.csb";
    static constexpr float REST_Y = 291.64f;

    static BlindRightView10* create();
    bool init() override;
    void loadLayer() override;

protected:
    BlindRightView10();

private:
    engine::ui::Widget* bread = nullptr;
};
