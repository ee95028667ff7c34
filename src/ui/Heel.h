#pragma once
// The heel's parts: they assemble on opening, and the glue repairs the heel set.

#include "ui/ItemLayer.h"

class Heel : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Heel.csb";

    static Heel* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    Heel() = default;
};
