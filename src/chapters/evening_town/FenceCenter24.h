#pragma once
// The gate in the fence (view 24): its tap leads, through a short black fade, into the evening
// beach, pushed over the gate. The wire ("fence1") stands before the gate until the nipper
// (item 1162) is used at the foot of the fence.

#include "framework/EveningCloseUp.h"

class FenceCenter24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "FenceCenter24.csb";
    static constexpr float BEACH_FADE = 0.5f;

    static FenceCenter24* create();
    bool init() override;
    void loadLayer() override;

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* fence1 = nullptr;

protected:
    FenceCenter24() = default;

private:
    void tapGate();
    // A fade to the beach is under way: a second tap before its overlay is up pushes nothing.
    bool toBeach = false;
};
