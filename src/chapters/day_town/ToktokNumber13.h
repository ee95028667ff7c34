/*
 * Declares a picture with no state of its own; canMix returns false, so it accepts no item, and
 * the other overrides do nothing.
 */
#pragma once
// The tuk-tuk's number plate (view 13), a picture close-up.
#include "framework/CloseUpLayer.h"
class ToktokNumber13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ToktokNumber13.csb";
    static ToktokNumber13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    ToktokNumber13() = default;
};
