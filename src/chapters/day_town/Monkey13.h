/*
 * Declares a close-up that only shows its picture: canMix refuses every item, and the update,
 * redraw and mix hooks are empty.
 */
#pragma once
// The monkey of the restaurant street (view 13).
#include "framework/CloseUpLayer.h"
class Monkey13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Monkey13.csb";
    static Monkey13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Monkey13() = default;
};
