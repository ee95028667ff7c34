#pragma once
// The bar on the evening beach (view 32), reachable once the hammock is cut: a hub. "guitar"
// opens the guitar case; the binoculars (item 1158) on "touch" show the yachts and stay in the
// bar. Its menu board ("menu") carries the guitar case's code.

#include "framework/EveningCloseUp.h"

class Bar32 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Bar32.csb";

    static Bar32* create();
    bool init() override;
    bool canMix() override;
    void mix() override;

protected:
    Bar32() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* guitar = nullptr;
};
