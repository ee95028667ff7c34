#pragma once
// The wing pen: its tip and handle assemble on opening, the bond repairs it, and the ink fills it.

#include "ui/ItemLayer.h"

class WingPen : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "WingPen.csb";

    static WingPen* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    WingPen() = default;
};
