#pragma once
// The man in the aloha shirt at the bus stop of view 15, there once the bus has left: his silver
// bag opens its close-up. His shirt's six flowers are the bag lock's clue.

#include "framework/CloseUpLayer.h"

class Man15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Man15.csb";

    static Man15* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

    engine::ui::Widget* touch = nullptr;

protected:
    Man15() = default;
};
