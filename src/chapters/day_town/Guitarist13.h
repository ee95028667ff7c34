/*
 * Declares a close-up that only shows its layout: update, redraw and mix are empty, and canMix()
 * refuses every item.
 */
#pragma once
// The guitarist of the restaurant street (view 13).
#include "framework/CloseUpLayer.h"
class Guitarist13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Guitarist13.csb";
    static Guitarist13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Guitarist13() = default;
};
