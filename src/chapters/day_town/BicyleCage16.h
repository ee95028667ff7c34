#pragma once
// The bicycle's bottle cage (view 16): the cleaner (item 1068) to pick up; the rest of the
// close-up leads on to the tire.

#include "framework/CloseUpLayer.h"

class BicyleCage16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BicyleCage16.csb";

    static BicyleCage16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BicyleCage16() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* obj = nullptr;
};
