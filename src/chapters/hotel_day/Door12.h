#pragma once
// The back door of view 12 once its leaves are cut.
#include "framework/CloseUpLayer.h"
class Door12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Door12.csb";
    static Door12* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Door12() = default;
};
