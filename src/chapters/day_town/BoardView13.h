#pragma once
// The restaurant's board before the chalk is used (view 13).
#include "framework/CloseUpLayer.h"
class BoardView13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BoardView13.csb";
    static BoardView13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    BoardView13() = default;
};
