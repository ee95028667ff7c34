#pragma once
// The shelf left of the washbasin: the remote control's second battery (item 1036) lies there,
// beside a note of the order in which the remote's keys are pressed.

#include "framework/CloseUpLayer.h"

class WashbasinLeft8 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WashbasinLeft8.csb";

    static WashbasinLeft8* create();
    void update(float) override {}
    bool init() override;

protected:
    WashbasinLeft8() = default;

private:
    engine::ui::Widget* item = nullptr;
};
