/*
 * Declares a close-up that only shows its picture: redraw, per-frame update and item use are all
 * overridden with empty bodies.
 */
#pragma once
// The tuk-tuk of the restaurant street (view 13).
#include "framework/CloseUpLayer.h"
class Toktok13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Toktok13.csb";
    static Toktok13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Toktok13() = default;
};
