#pragma once
// The boat on the evening beach's right view.
#include "framework/CloseUpLayer.h"
class Boat30 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Boat30.csb";
    static Boat30* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Boat30() = default;
};
