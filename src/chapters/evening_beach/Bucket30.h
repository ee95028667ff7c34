#pragma once
// The bucket of the right view (view 30): the scoop from the cottage (item 1161) takes out what
// lies in it, item 1160, while it is still there.

#include "framework/EveningCloseUp.h"

class Bucket30 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Bucket30.csb";
    static constexpr float BLOCK = 2.2f;
    static constexpr float ACTION_FADE_IN = 1.0f;
    static constexpr float ACTION_WAIT = 1.0f;
    static constexpr float FADE_OUT = 0.2f;

    static Bucket30* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* item = nullptr;

protected:
    Bucket30() = default;

    bool scooping = false;
};
