#pragma once
// A chalk board up close: wiped with a cleaner item, then written on with a chalk item (the chalk
// only once the cleaner is used). The wipe blocks input until the cleaner's last stroke; the
// writing blocks for the board's own time and ends with what the board does next (a close, a
// picture). Its front view holds "close" (the old face), "open" (the writing), "touch" (the drop
// target), "cleaner" and "chalk" (the tools, transparent until they work).

#include "framework/CloseUpLayer.h"

class ChalkBoard : public CloseUpLayer {
public:
    static constexpr float SOUND_DELAY = 2.0f;
    static constexpr int WIPES = 4;
    static constexpr int BOBS = 5;

    struct Form {
        const char* layerName;
        int cleanerItem;
        int chalkItem;
        // Input and the header and footer blocked for this long from the writing's start.
        float writeBlock;
        // The chalk's fade at the end of its strokes.
        float chalkFadeOut;
    };

    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    explicit ChalkBoard(const Form& form) : board(form) {}

    // The scene file, the board's five widgets and the drop target's tap; false (logged) when any
    // is missing.
    bool beginBoard();
    // What follows the chalk's last stroke, 6 s into the writing.
    virtual void afterWriting() = 0;

    engine::ui::Widget* oldFace = nullptr;
    engine::ui::Widget* writing = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* cleaner = nullptr;
    engine::ui::Widget* chalk = nullptr;
    // One use at a time: a drop or tap during the wipe or the writing does nothing.
    bool busy = false;

private:
    void wipe();
    void write();

    Form board;
};
