#pragma once
// The fork's parts: the tip turns into the broken fork as it opens, and the glue repairs it.

#include "ui/ItemLayer.h"

class Fork : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Fork.csb";

    static Fork* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    Fork() = default;
};
