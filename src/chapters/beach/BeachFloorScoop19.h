#pragma once
// The scoop (item 1087) lying on the sand below the beach view once the rally is won: a pick-up.

#include "framework/CloseUpLayer.h"

class BeachFloorScoop19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachFloorScoop19.csb";

    static BeachFloorScoop19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BeachFloorScoop19() = default;

private:
    engine::ui::Widget* item = nullptr;
};
