#pragma once
// The pufferfish: a tap puffs it up; the glue dropped on it is taken without effect.

#include "ui/ItemLayer.h"

class Porcupinefish : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Porcupinefish.csb";

    static Porcupinefish* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    Porcupinefish() = default;
};
