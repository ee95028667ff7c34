#pragma once
// The vending machine's coin slot (view 23): the money (item 1113), dropped or tapped on "touch",
// shows as a coin that fades in and shrinks into the slot; then the money is used and the slot
// closes itself with the machine's sound, 3.5 s after the drop, under an input block as long.

#include "framework/EveningCloseUp.h"

class VendingMachineCoin23 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "VendingMachineCoin23.csb";
    static constexpr float BLOCK_TIME = 3.5f;
    static constexpr float COIN_SOUND_DELAY = 2.0f;
    static constexpr float COIN_FADE = 1.0f;
    static constexpr float COIN_WAIT = 0.5f;
    static constexpr float COIN_SHRINK = 0.5f;
    static constexpr float COIN_SCALE = 0.6867f;

    static VendingMachineCoin23* create();
    bool init() override;
    bool canMix() override;
    void mix() override;
    using ObjectLayer::close;
    // 1 s on, the machine's sound and the pop, only while the slot is still on top.
    void close();

protected:
    VendingMachineCoin23() = default;

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* coin = nullptr;
    // The coin is on its way: a second drop or tap meanwhile starts nothing.
    bool inserting = false;
};
