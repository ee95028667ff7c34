#pragma once
// The washbasin of the evening hotel's back view.
#include "framework/CloseUpLayer.h"
class Washbasin28 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Washbasin28.csb";
    static Washbasin28* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Washbasin28() = default;
};
