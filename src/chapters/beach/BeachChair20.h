#pragma once
// The empty beach chair (view 20), once the woman has walked away: its tag and the radio beside
// it; the diver stands behind it until he has his air tank (item 1100).

#include "framework/CloseUpLayer.h"

class BeachChair20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachChair20.csb";

    static BeachChair20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BeachChair20() = default;

private:
    engine::ui::Widget* safer = nullptr;
    engine::ui::Widget* radio = nullptr;
    engine::ui::Widget* tag = nullptr;
};
