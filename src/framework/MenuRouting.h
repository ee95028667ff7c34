#pragma once
// Where the menu's hint button goes when the top layer of the play scene gives its own hint:
// the evening-town meter lock first, then a mini-game. The menu closes once that hint is given.

class MenuRouting {
public:
    // For the first of BlueBoxMeter24 and GameLayer that is the top layer and can show a hint
    // now: its incentive(), the open menu closed, true. Otherwise (off the play scene, an empty
    // stack, another layer on top, or no hint now) false with nothing changed.
    static bool giveLayerHint();
    // Closes the menu (the main layer's child with MenuLayer::TAG) while it is open.
    static void closeOpenMenu();

    MenuRouting() = delete;
};
