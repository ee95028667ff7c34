#pragma once
// A glass shard: a glint sweeps across it for ever. It takes no item and no tap.

#include "ui/ItemLayer.h"

class BrokenGlass : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "BrokenGlass.csb";

    static BrokenGlass* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);

    engine::Node* root = nullptr;
    engine::Node* slide = nullptr;

protected:
    BrokenGlass() = default;
};
