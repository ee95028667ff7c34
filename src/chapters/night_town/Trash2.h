#pragma once
// The rubbish bin of the trash corner (view 2). It stays shut until its bar lock is solved, then
// opens on the cutter blade (item 1008); the magic hand (item 1011) lies on it at any time. The
// box and the net that the corner's other close-ups bring are drawn from progress.

#include "framework/LockedCloseUp.h"

class Trash2 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Trash2.csb";
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static Trash2* create();
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    using ObjectLayer::close;
    void close() { closeAfter(CLOSE_DELAY); }

protected:
    Trash2();
    ~Trash2() override;

private:
    engine::ui::Widget* hand = nullptr;
    engine::ui::Widget* cardboardClose = nullptr;
    engine::ui::Widget* cardboardOpen = nullptr;
    engine::ui::Widget* net = nullptr;
};
