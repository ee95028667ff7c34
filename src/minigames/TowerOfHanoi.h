#pragma once
// The mini-game's class-level skip request; the rest of the game comes with its own layer.

class TowerOfHanoi {
public:
    static constexpr const char* LAYER_NAME = "TowerOfHanoi.csb";
    // A skip was accepted in the game's skip dialog.
    static bool ClearFlg;
};
