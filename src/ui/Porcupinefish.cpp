/*
 * Shows the pufferfish, which a tap swaps for the big one in both picture and inventory.
 */
#include "ui/Porcupinefish.h"

#include "data/ItemIds.h"

Porcupinefish* Porcupinefish::createWithItemType(ItemType type) { return finishItem(new Porcupinefish(), type); }

bool Porcupinefish::initWithItemType(ItemType type) {
    if (!initItem(type, false)) return false;
    // A tap puffs the fish up whatever is selected.
    setWidgetEvent(this, [this] {
        // Once the big fish is shown, further taps do nothing.
        if (itemType != ItemIds::PORCUPINEFISH) return;
        changeTexture(ItemIds::PORCUPINEFISH_BIG, [this] {
            itemType = ItemIds::PORCUPINEFISH_BIG;
            useUp({ItemIds::PORCUPINEFISH});
            give(ItemIds::PORCUPINEFISH_BIG);
        });
    });
    return true;
}

bool Porcupinefish::canMix() { return selectedItem() == ItemIds::EVENING_BOND && itemType == ItemIds::PORCUPINEFISH; }

// Deliberately empty: canMix accepts the glue, but neither the item nor the fish changes.
void Porcupinefish::mix() {}
