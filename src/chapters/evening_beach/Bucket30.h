#pragma once
// The bucket on the evening beach's right view.
#include "framework/CloseUpLayer.h"
class Bucket30 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bucket30.csb";
    static Bucket30* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Bucket30() = default;
};
