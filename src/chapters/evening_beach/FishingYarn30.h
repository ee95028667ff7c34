#pragma once
// The boat's fishing line (view 30): the worm (item 1130) goes on its hook; from then on the
// boat shows the catch and leads to its chair instead. The worm's used flag is the record.

#include "framework/EveningCloseUp.h"

class FishingYarn30 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "FishingYarn30.csb";
    static constexpr float HOOK_TIME = 1.0f;

    static FishingYarn30* create();
    bool init() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* worm = nullptr;
    engine::ui::Widget* touch = nullptr;

protected:
    FishingYarn30() = default;

    bool hooked = false;
};
