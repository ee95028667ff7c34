#pragma once
// The chalk board in front of the restaurant (view 13) from a distance, reached from the room
// until the chalk is used; it opens the board up close.

#include "framework/CloseUpLayer.h"

class BoardView13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BoardView13.csb";

    static BoardView13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BoardView13() = default;

private:
    engine::ui::Widget* oldFace = nullptr;
};
