#pragma once
// The sand beside the hammock of the beach front (view 17), reached once the hammock is cut: the
// scoop (item 1087) digs up a toolbox (condition 2121), shut by its bar lock
// (ToolboxSandInput17). Once solved it opens by itself the first time and with a tap on later
// visits, and holds the cottage key (item 1112). The scoop stays in the bar unless the heel spot
// is already dug (item 1088 got).

#include "framework/LockedCloseUp.h"

class ToolboxSand17 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "ToolboxSand17.csb";
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float DIG_BLOCK = 3.0f;

    static ToolboxSand17* create();
    bool init() override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    ToolboxSand17();
    // The scoop digs; an uncovered toolbox pushes its lock or opens; a buried one does nothing.
    void tapContainer() override;

private:
    bool uncovered() const { return toolbox->getOpacity() == 255; }

    engine::ui::Widget* action = nullptr;
    // Transparent while buried, opaque once dug up.
    engine::ui::Widget* toolbox = nullptr;
    bool digging = false;
};
