#pragma once
// The press-sequence lock family: keys in the front view, each with its number as its tag. Every
// press moves the history of the last presses one place towards its start and writes the key's
// number last; the history matches no key when the lock opens, so only a full run of presses
// entered in one visit counts. Where the keys flash, a pressed key flashes its picture and takes
// no touches until the flash has ended. The answer is the class's static CORRECT_ARRAY, handed to
// this base.

#include <string>
#include <vector>

#include "framework/LockLayer.h"

class PressSequenceLock : public LockLayer {
public:
    struct Keys {
        const std::vector<int>* answer;
        int count;
        // The name of key n in the scene file is keyPrefix + n; when renameKeys is set it is
        // renamed to n when the lock is built.
        const char* keyPrefix = "";
        bool renameKeys = false;
        // The flash picture of key n: flashPrefix + n, in the front view; nullptr for keys that
        // show nothing of a press (they then take touches throughout).
        const char* flashPrefix = nullptr;
        float flashIn = 0.0f;
        float flashHold = 0.0f;
        float flashOut = 0.0f;
    };

    using LockLayer::init;
    bool init() override;
    // Binds the key's press.
    void setupButton(engine::ui::Widget* key);

    // The last presses, oldest first.
    std::vector<int> history;

protected:
    PressSequenceLock(const Form& form, const Keys& keys)
        : LockLayer(form), history(keys.answer->size(), 0), keys(keys) {}

    // The sound of a press on the key.
    virtual void playPress(engine::ui::Widget* key) = 0;
    void press(engine::ui::Widget* key);

    bool isAnswer() const override { return history == *keys.answer; }

    Keys keys;
};
