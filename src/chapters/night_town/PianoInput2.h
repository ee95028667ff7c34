#pragma once
// The piano's keyboard (view 2): seven keys, each playing its note. The last seven presses equal
// to the tune solve it; the keyboard and the piano close-up below it then leave together.

#include <vector>

#include "framework/PressSequenceLock.h"

class PianoInput2 : public PressSequenceLock {
public:
    static constexpr const char* LAYER_NAME = "PianoInput2.csb";
    static constexpr int KEY_COUNT = 7;
    static const std::vector<int> CORRECT_ARRAY;

    static PianoInput2* create();
    // The note of the key by its name, "1" to "7"; any other name plays nothing.
    void soundEffect(engine::ui::Widget* key);

protected:
    PianoInput2();
    void playPress(engine::ui::Widget* key) override { soundEffect(key); }
    // The keyboard and the piano close-up leave; the piano view below is drawn again.
    void endAction() override { popIfTop(2); }
};
