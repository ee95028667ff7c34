#pragma once
// The woman with the flag on the evening beach's left view.
#include "framework/CloseUpLayer.h"
class FlagWoman31 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FlagWoman31.csb";
    static FlagWoman31* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    FlagWoman31() = default;
};
