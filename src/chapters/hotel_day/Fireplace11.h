#pragma once
// Inside the fireplace: a glass (item 1055) half under the logs, with a sliding hint over it
// until it is taken.

#include "framework/CloseUpLayer.h"

class Fireplace11 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Fireplace11.csb";
    static constexpr float SLIDE = 35.0f;
    static constexpr float SLIDE_TIME = 0.25f;

    static Fireplace11* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* slide = nullptr;

protected:
    Fireplace11() = default;
};
