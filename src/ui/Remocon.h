#pragma once
// The remote control, item 1034: turned over, its cover opened and both batteries put in
// (condition 2129, recorded with the second battery's use), a tap shows its nine keys. The last
// five presses equal to CORRECT_ARRAY, with no further press for 0.3 s, use it up and open the
// television through a fade to black.

#include <array>

#include "ui/ItemLayer.h"

class Remocon : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Remocon.csb";
    static constexpr int KEY_COUNT = 9;
    static constexpr int SEQUENCE_LENGTH = 5;
    // Five different keys, each of 1 to 9, oldest press first.
    static const std::array<int, SEQUENCE_LENGTH> CORRECT_ARRAY;
    static constexpr float ACCEPT_DELAY = 0.3f;

    static Remocon* createWithItemType(ItemType type);
    ~Remocon() override;
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;
    void update(float dt) override;

    void setupButton(engine::ui::Widget* button);
    void action();
    // How many of the two batteries are in (used).
    static int getBatteryCount();
    // Both batteries in: condition 2129 recorded (saved) when it is not yet. The second battery's
    // use records it in the same frame; a start finds it missing only when the app ended between
    // the two saves.
    static void finishBatteries();

    engine::Node* root = nullptr;
    std::array<int, SEQUENCE_LENGTH> lastPresses{};
    engine::Node* back = nullptr;
    engine::Node* cover = nullptr;
    engine::Node* keypad = nullptr;
    engine::Node* battery1 = nullptr;
    engine::Node* battery2 = nullptr;
    float idleTime = 0.0f;

protected:
    Remocon() = default;

private:
    void onTap();
};
