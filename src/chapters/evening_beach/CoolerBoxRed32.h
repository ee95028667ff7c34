#pragma once
// The red cooler box on the evening beach's back view, shut by its bar lock.
#include "framework/CloseUpLayer.h"
class CoolerBoxRed32 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "CoolerBoxRed32.csb";
    static CoolerBoxRed32* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    CoolerBoxRed32() = default;
};
