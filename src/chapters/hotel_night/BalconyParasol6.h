/*
 * Declares a close-up that is only looked at: the frame step, reload and mixing do nothing, and
 * canMix turns down every item.
 */
#pragma once
// The parasol on the balcony, seen close.

#include "framework/CloseUpLayer.h"

class BalconyParasol6 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BalconyParasol6.csb";

    static BalconyParasol6* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BalconyParasol6() = default;
};
