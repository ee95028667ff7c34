#pragma once
// The cameraman's hand with the remote control, on the evening beach's right view.
#include "framework/CloseUpLayer.h"
class RemoconHand30 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "RemoconHand30.csb";
    static RemoconHand30* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    RemoconHand30() = default;
};
