#pragma once
// The view-24 meter lock. Only its class-level state is here so far: the press counter, which a
// new game resets, and the pending skip.

class BlueBoxMeter24 {
public:
    static constexpr const char* LAYER_NAME = "BlueBoxMeter24.csb";
    // Presses on the lock.
    static int count;
    // A skip was accepted and waits for the reward.
    static bool ClearFlg;
};
