#pragma once
// The broken pencil and the sharpener: either dropped on the other gives the pencil.

#include "ui/ItemLayer.h"

class Pencil : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Pencil.csb";

    static Pencil* createWithItemType(ItemType type);
    ~Pencil() override;
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

    engine::Node* root = nullptr;
    engine::ui::Widget* broken = nullptr;
    engine::ui::Widget* action = nullptr;

protected:
    Pencil() = default;
};
