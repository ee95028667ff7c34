#include "ui/Porcupinefish.h"

Porcupinefish* Porcupinefish::createWithItemType(ItemType type) { return finishItem(new Porcupinefish(), type); }

bool Porcupinefish::initWithItemType(ItemType type) {
    if (!initItem(type, false)) return false;
    // A tap puffs the fish up whatever is selected.
    setWidgetEvent(this, [this] {
        if (itemType != 1133) return;
        changeTexture(1134, [this] {
            itemType = 1134;
            useUp({1133});
            give(1134);
        });
    });
    return true;
}

bool Porcupinefish::canMix() { return selectedItem() == 1154 && itemType == 1133; }

void Porcupinefish::mix() {}
