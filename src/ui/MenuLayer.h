#pragma once
// The in-game menu, the main layer's child with tag 100 while open. So far only what the play scene needs; the player interface fills it in.

#include "framework/BaseLayer.h"

class MenuLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "MenuLayer.csb";

    static constexpr int TAG = 100;

    static MenuLayer* create();
    bool init() override;
    // Removes the open menu.
    void close();

protected:
    MenuLayer() = default;
};
