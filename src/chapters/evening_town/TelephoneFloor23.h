#pragma once
// The floor of the telephone box of view 23, where the cutter lies.
#include "framework/CloseUpLayer.h"
class TelephoneFloor23 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneFloor23.csb";
    static TelephoneFloor23* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    TelephoneFloor23() = default;
};
