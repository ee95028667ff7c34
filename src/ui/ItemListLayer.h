#pragma once
// The inventory bar of 14 slots in the play scene's header. So far only what the play scene and
// the object layers need: the slots as item ids, the selected item, the slot-touch flag, the drop
// offset and the "menu" button; the slot pictures, dragging and flying come with the player
// interface.

#include <array>

#include "data/ItemManager.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Button.h"
#include "framework/BaseLayer.h"

class ItemListLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "ItemListLayer.csb";
    static constexpr int SLOT_COUNT = 14;

    static ItemListLayer* create();
    bool init() override;

    // Marks the item got and saves, then shows it in the first empty slot unless a slot holds it.
    void addItem(ItemManager::ItemType type, bool openView);
    // Empties the item's slot; with markUsed, marks it used and saves first.
    void removeItem(ItemManager::ItemType type, bool markUsed);
    int getCurrentItemCount() const;
    ItemManager::ItemType getCurrentItemType() const { return currentItemType; }
    void resetCurrentItem() { currentItemType = 0; }
    void setVisible(ItemManager::ItemType type, bool visible);
    using BaseLayer::setVisible;
    void hidden(bool visible);
    void showItemViewLayer(ItemManager::ItemType type);
    void closeItemViewLayer();
    // Where the item's slot is; the "menu" button's place when no slot holds it.
    engine::Vec2 getItemPosition(ItemManager::ItemType type) const;

    // Item ids by slot, 0 for an empty slot.
    std::array<ItemManager::ItemType, SLOT_COUNT> slots{};
    ItemManager::ItemType currentItemType = 0;
    // True while a finger that went down on a slot has not been lifted.
    bool isSlotTouch = false;
    // From the drop point to the target's centre, written by the drop test.
    engine::Vec2 dropOffset;
    engine::ui::Button* menu = nullptr;

protected:
    ItemListLayer() = default;
};
