#pragma once
// The close-up of an inventory item, in the play scene's "itemViewLayer" node. So far only what the play scene needs; the player interface fills it in.

#include "data/ItemManager.h"
#include "framework/BaseLayer.h"

class ItemViewLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "ItemViewLayer.csb";

    static ItemViewLayer* createWithItemType(ItemManager::ItemType type);
    bool init() override;
    // Removes the close-up.
    void close();

    ItemManager::ItemType itemType = 0;

protected:
    ItemViewLayer() = default;
};
