#pragma once
// The washbasin of view 12, the hub of its cabinets.
#include "framework/CloseUpLayer.h"
class Washbasin12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Washbasin12.csb";
    static Washbasin12* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Washbasin12() = default;
};
