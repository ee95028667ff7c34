#pragma once
// The mini-game's class-level skip request; the rest of the game comes with its own layer.

class YadokariWalk {
public:
    static constexpr const char* LAYER_NAME = "YadokariWalk.csb";
    // A skip was accepted in the game's skip dialog.
    static bool ClearFlg;
};
