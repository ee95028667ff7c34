#pragma once
// The trash corner of view 14, once the camera man is gone.
#include "framework/CloseUpLayer.h"
class TrashView14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TrashView14.csb";
    static TrashView14* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    TrashView14() = default;
};
