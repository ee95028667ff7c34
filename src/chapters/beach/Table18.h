// Table18.h
#pragma once
// The table of the beach's right view (view 18).
#include "framework/CloseUpLayer.h"
class Table18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Table18.csb";
    static Table18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Table18() = default;
};
