#pragma once
// The trash bin and the cardboard box beside it (view 14). The bin's lid is shut by a two-key
// lock; inside lies the saddle (item 1080). The box opens its own close-up and is drawn cut open
// once the cutter (item 1075) has been used on it.

#include "framework/LockedCloseUp.h"

class TrashView14 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TrashView14.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static TrashView14* create();
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TrashView14();

private:
    engine::ui::Widget* cardboard = nullptr;
    engine::ui::Widget* openCardboard = nullptr;
};
