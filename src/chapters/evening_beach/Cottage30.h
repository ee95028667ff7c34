#pragma once
// The cottage on the evening beach's right view, shut by its digit lock.
#include "framework/CloseUpLayer.h"
class Cottage30 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Cottage30.csb";
    static Cottage30* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Cottage30() = default;
};
