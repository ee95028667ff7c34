#pragma once
// The floor beside the washbasin (view 12): the air pump (item 1049) lies there.

#include "framework/CloseUpLayer.h"

class WashbasinAirpomp12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WashbasinAirpomp12.csb";

    static WashbasinAirpomp12* create();
    void update(float) override {}
    bool init() override;

protected:
    WashbasinAirpomp12() = default;

private:
    engine::ui::Widget* item = nullptr;
};
