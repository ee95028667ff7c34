#pragma once
// The cone: the ice scoop with ice dropped on it gives the ice cream.

#include "ui/ItemLayer.h"

class IceCone : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "IceCone.csb";

    static IceCone* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    IceCone() = default;
};
