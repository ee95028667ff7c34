// PitchingMachine18.h
#pragma once
// The pitching machine of the beach's right view (view 18).
#include "framework/CloseUpLayer.h"
class PitchingMachine18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "PitchingMachine18.csb";
    static PitchingMachine18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    PitchingMachine18() = default;
};
