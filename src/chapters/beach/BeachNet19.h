#pragma once
// The net on the beach below the beach view (view 19), dolphins jumping together behind it. The
// binoculars (item 1105) used on it zoom in and, under a black fade, show the view through them;
// they stay in the bar.

#include "framework/CloseUpLayer.h"

class BeachNet19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachNet19.csb";
    static constexpr float ZOOM_SCALE = 2.0f;
    static constexpr float ZOOM_TIME = 1.0f;
    static constexpr float ZOOM_RATE = 2.0f;
    // The front view's scale in the scene file, to which the zoom returns.
    static constexpr float REST_SCALE = 1.0461f;

    static BeachNet19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    bool canMix() override;
    void mix() override;
    // The dolphins' endless jumps.
    void action();

protected:
    BeachNet19() = default;

private:
    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* dolphins[3] = {nullptr, nullptr, nullptr};
    // A second use during the zoom waits for the view to come back.
    bool zooming = false;
};
