#pragma once
// The air pump's handle and tip (both pairs of ids): either dropped on the other makes the pump.

#include "ui/ItemLayer.h"

class Airpomp : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Airpomp.csb";

    static Airpomp* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    Airpomp() = default;
};
