#pragma once
// The chalk board up close (view 13): wiped with the board cleaner (item 1068), then written on
// with the chalk (item 1069); the writing ends under a black fade with the restaurant's bell,
// back in the room.

#include "framework/CloseUpLayer.h"

class Board13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Board13.csb";
    static constexpr float WRITE_BLOCK = 9.5f;
    static constexpr int WIPES = 4;
    static constexpr int BOBS = 5;

    static Board13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    Board13() = default;

private:
    void wipe();
    void write();
    // Under a black fade: the bell, and this board and the distant view below it popped.
    void close();

    engine::ui::Widget* oldFace = nullptr;
    engine::ui::Widget* writing = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* cleaner = nullptr;
    engine::ui::Widget* chalk = nullptr;
    // One use at a time: a drop or tap during the wipe or the writing does nothing.
    bool busy = false;
};
