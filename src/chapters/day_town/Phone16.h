/*
 * Declares a close-up without state or item use: canMix is always false, and the hooks for update,
 * redraw and mix do nothing.
 */
#pragma once
// The man on the phone (view 16).
#include "framework/CloseUpLayer.h"
class Phone16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Phone16.csb";
    static Phone16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Phone16() = default;
};
