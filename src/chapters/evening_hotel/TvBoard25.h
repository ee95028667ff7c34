#pragma once
// The TV board of the evening hotel (view 25): its three drawers, left, centre and right, each
// opening its own close-up. Drawn larger than its box, it fits the device.

#include "framework/EveningCloseUp.h"

class TvBoard25 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TvBoard25.csb";
    static constexpr float TABLET_SCALE = 0.8f;
    static constexpr float TABLET_DROP = 20.0f;
    static constexpr float PHONE_SCALE = 1.08f;
    static constexpr float PHONE_DROP = 50.0f;
    static constexpr float PHONE_TOP_BAR_SCALE_Y = 1.5f;

    static TvBoard25* create();
    ~TvBoard25() override;
    bool init() override;
    void loadLayer() override {}

protected:
    TvBoard25() = default;

private:
    engine::ui::Widget* rightSide = nullptr;
    engine::ui::Widget* leftSide = nullptr;
};
