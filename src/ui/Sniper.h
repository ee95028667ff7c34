#pragma once
// The rifle: the scope fits while its close view is hidden, the cork while it is shown; a tap
// toggles the close view until the cork is in.

#include "ui/ItemLayer.h"

class Sniper : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Sniper.csb";

    static Sniper* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

    engine::Node* root = nullptr;
    engine::Node* scope = nullptr;
    engine::Node* bullet = nullptr;
    engine::Node* big = nullptr;
    engine::Node* cork = nullptr;

protected:
    Sniper() = default;
};
