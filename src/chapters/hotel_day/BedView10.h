#pragma once
// The bed wall of the hotel by day (view 10), the hub of its close-ups: the bed (free once the
// clock has woken the man, condition 2105), the two bedside chests and the two windows. It shows
// the swim ring on the free bed and the bread in the right chest's toaster.

#include "framework/CloseUpLayer.h"

class BedView10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BedView10.csb";
    static constexpr float TABLET_SCALE = 0.8f;
    static constexpr float TABLET_DROP = 20.0f;
    static constexpr float PHONE_SCALE = 1.08f;
    static constexpr float PHONE_DROP = 50.0f;
    static constexpr float PHONE_TOP_BAR_SCALE_Y = 1.5f;

    static BedView10* create();
    ~BedView10() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BedView10() = default;

private:
    engine::ui::Widget* bed = nullptr;
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* right = nullptr;
    engine::ui::Widget* blindLeft = nullptr;
    engine::ui::Widget* blindRight = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* ring = nullptr;
    engine::ui::Widget* bread = nullptr;
    engine::ui::Widget* leftSide = nullptr;
    engine::ui::Widget* rightSide = nullptr;
};
