#pragma once
// The parked tuktuk of view 21: its key (item 1157) turns in two pictures, then, under a black
// fade, the tuktuk drives off and the close-up leaves; the room then opens the way to the
// restaurant and the monkey.

#include "framework/KeyholeCloseUp.h"

class ToktokKey21 : public KeyholeCloseUp {
public:
    static constexpr const char* LAYER_NAME = "ToktokKey21.csb";
    static constexpr float TURN_BLOCK = 8.0f;
    static constexpr float FADE_DELAY = 1.0f;

    static ToktokKey21* create();
    // A black fade 1 s later; with the screen black the tuktuk drives off and the close-up leaves.
    void close() override;

protected:
    ToktokKey21();
};
