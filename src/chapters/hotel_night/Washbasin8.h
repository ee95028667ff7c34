#pragma once
// The washbasin on the back wall (view 8): its left side leads to the shelf with the remote
// control's second battery.

#include "framework/CloseUpLayer.h"

class Washbasin8 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Washbasin8.csb";

    static Washbasin8* create();
    void update(float) override {}
    bool init() override;

protected:
    Washbasin8() = default;

private:
    engine::ui::Widget* left = nullptr;
};
