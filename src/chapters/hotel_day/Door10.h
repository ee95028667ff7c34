#pragma once
// The balcony door of view 10, with a man waiting at it (his watch shows the time the clock is to
// be set to) until the clock rings; the door leads out to the balcony (Balcony10).

#include "framework/CloseUpLayer.h"

class Door10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Door10.csb";

    static Door10* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* touchSpot = nullptr;

protected:
    Door10() = default;
};
