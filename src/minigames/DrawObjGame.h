#pragma once
// The mini-game's class-level skip request; the rest of the game comes with its own layer.

class DrawObjGame {
public:
    static constexpr const char* LAYER_NAME = "DrawObjGame.csb";
    // A skip was accepted in the game's skip dialog.
    static bool ClearFlg;
};
