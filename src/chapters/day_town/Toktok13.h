#pragma once
// The tuk-tuk parked in view 13 with the pizza lift (item 1084) on it; behind it the board, the
// restaurant's waiter or shaker and the woman guest as progress and the waiter's place say.

#include "framework/CloseUpLayer.h"

class Toktok13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Toktok13.csb";

    static Toktok13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Toktok13() = default;

private:
    engine::ui::Widget* oldFace = nullptr;
    engine::ui::Widget* writing = nullptr;
    engine::ui::Widget* shaker = nullptr;
    engine::ui::Widget* waiterCenter = nullptr;
    engine::ui::Widget* woman = nullptr;
};
