#pragma once
// The float ring: the pump inflates it under a dark tint.

#include "ui/ItemLayer.h"

class Ukiwa : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Ukiwa.csb";

    static Ukiwa* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    Ukiwa() = default;
};
