#pragma once
// The bathroom door of the evening hotel's back view.
#include "framework/CloseUpLayer.h"
class Door28 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Door28.csb";
    static Door28* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Door28() = default;
};
