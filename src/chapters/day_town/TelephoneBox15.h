#pragma once
// The telephone box (view 15).
#include "framework/CloseUpLayer.h"
class TelephoneBox15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneBox15.csb";
    static TelephoneBox15* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    TelephoneBox15() = default;
};
