#pragma once
// The entrance door of the evening hotel's front view.
#include "framework/CloseUpLayer.h"
class Door25 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Door25.csb";
    static Door25* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Door25() = default;
};
