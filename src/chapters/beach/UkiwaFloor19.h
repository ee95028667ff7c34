#pragma once
// The swim ring on the sand beside the cameraman (view 19): a picture only.

#include "framework/CloseUpLayer.h"

class UkiwaFloor19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "UkiwaFloor19.csb";

    static UkiwaFloor19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    UkiwaFloor19() = default;
};
