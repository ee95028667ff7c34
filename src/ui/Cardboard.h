#pragma once
// The closed box: the cutter opens it, and a tap on the open box reveals the bonus collectible
// inside and shows the close-up's bonus panel.

#include "ui/ItemLayer.h"

class Cardboard : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Cardboard.csb";

    static Cardboard* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

    engine::Node* root = nullptr;
    engine::Node* action = nullptr;

protected:
    Cardboard() = default;

private:
    void revealBonus();
};
