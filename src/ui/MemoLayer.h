#pragma once
// The memo pad, the main layer's child "MemoLayer" at z-order 200. So far only what the play scene needs; the player interface fills it in.

#include "framework/BaseLayer.h"

class MemoLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "MemoLayer.csb";

    static MemoLayer* create();
    bool init() override;
    // Opens the pad: the memo is marked open and, unless the pad is already shown, the memo
    // swipe is turned off and the pad appears.
    void show();

protected:
    MemoLayer() = default;
};
