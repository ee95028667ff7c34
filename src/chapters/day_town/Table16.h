#pragma once
// The table behind the bicycle (view 16).
#include "framework/CloseUpLayer.h"
class Table16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Table16.csb";
    static Table16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Table16() = default;
};
