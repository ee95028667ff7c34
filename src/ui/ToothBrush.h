#pragma once
// The tooth brush: the paste dropped on it gives the brush with paste.

#include "ui/ItemLayer.h"

class ToothBrush : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "ToothBrush.csb";

    static ToothBrush* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    ToothBrush() = default;
};
