// ClockView10.h
#pragma once
// The clock of view 10, its battery places and its needle lock.
#include <vector>

#include "framework/CloseUpLayer.h"
class ClockView10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ClockView10.csb";
    // Whether each of the two battery places is filled.
    static std::vector<bool> BatteryList;
    static ClockView10* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    ClockView10() = default;
};
