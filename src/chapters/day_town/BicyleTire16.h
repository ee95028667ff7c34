/*
 * Declares a close-up that keeps no state: its update, loadLayer and mix are empty, and canMix
 * turns down every item.
 */
#pragma once
// The bicycle's tire (view 16), a picture only.

#include "framework/CloseUpLayer.h"

class BicyleTire16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BicyleTire16.csb";

    static BicyleTire16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BicyleTire16() = default;
};
