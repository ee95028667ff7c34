#pragma once
// The item close-up: one inventory item shown large in a panel over the play scene, in its
// "itemViewLayer" node. The item is an examinable ItemLayer where the type has a class, else a
// plain picture. While it is open, an item dragged from the bar and released inside the centred
// square of side 500 x s (s = the back button's scale) is offered to the examinable item. Either
// close button flies the panel back into the item's bar slot (the "menu" button when no slot
// shows it). GameManager's item-close-up flag is set from construction to destruction.

#include "data/ItemManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/BaseLayer.h"

class ItemViewLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "ItemViewLayer.csb";
    static constexpr float DROP_SQUARE = 500.0f;
    static constexpr float OPEN_BLOCK = 0.3f;
    static constexpr float CLOSE_TIME = 0.2f;
    static constexpr int CLOSING_Z = 1000;

    static ItemViewLayer* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    void update(float dt) override;

    ItemManager::ItemType getItemType() const { return itemType; }
    static engine::ui::Widget* createItem(ItemManager::ItemType type);
    bool canMix();
    void mix();
    void close();
    // Loads the found count into the bonus panel's "label" ("number_N.png"), 10 points further
    // left for two digits.
    static void loadBonusCount(engine::ui::ImageView* bonusPanel);

    ItemManager::ItemType itemType = 0;
    engine::ui::Widget* item = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* panelCloseButton = nullptr;
    engine::ui::ImageView* bonusPanel = nullptr;
    engine::ui::ImageView* panel = nullptr;

protected:
    ItemViewLayer();
    ~ItemViewLayer() override;

private:
    bool closing = false;
    engine::Node* root = nullptr;
};
