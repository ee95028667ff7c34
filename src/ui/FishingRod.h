#pragma once
// The fishing rod's parts: the second handle turns into the broken rod as it opens, the tip and
// handle assemble on opening, and a glue repairs the broken rods.

#include "ui/ItemLayer.h"

class FishingRod : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "FishingRod.csb";

    static FishingRod* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    FishingRod() = default;
};
