#pragma once
// The chalk board up close (view 13): wiped with the board cleaner (item 1068), then written on
// with the chalk (item 1069); the writing ends under a black fade with the restaurant's bell,
// back in the room.

#include "framework/ChalkBoard.h"

class Board13 : public ChalkBoard {
public:
    static constexpr const char* LAYER_NAME = "Board13.csb";
    static constexpr float WRITE_BLOCK = 9.5f;
    static constexpr float CHALK_FADE_OUT = 1.0f;

    static Board13* create();
    bool init() override;

protected:
    Board13();
    void afterWriting() override { close(); }

private:
    // Under a black fade: the bell, and this board and the distant view below it popped.
    void close();
};
