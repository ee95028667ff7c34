#pragma once
// The cutter's handle and blade (both pairs of ids): either dropped on the other makes the cutter.

#include "ui/ItemLayer.h"

class Cutter : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Cutter.csb";

    static Cutter* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    Cutter() = default;
};
