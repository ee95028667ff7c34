#pragma once
// The fence close-up of view 4, once the woman with the flag has left: its centre and its foot
// are close-ups of their own; the boat shows once the target is down, the sparkle marks the dish.

#include "framework/CloseUpLayer.h"

class FenceView4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FenceView4.csb";

    static FenceView4* create();
    bool init() override;
    void loadLayer() override;

protected:
    FenceView4() = default;

private:
    engine::ui::Widget* boat = nullptr;
    engine::Node* particle = nullptr;
};
