// ToolboxSand17.h
#pragma once
// The toolbox buried in the sand of the beach front (view 17).
#include "framework/CloseUpLayer.h"
class ToolboxSand17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ToolboxSand17.csb";
    static ToolboxSand17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    ToolboxSand17() = default;
};
