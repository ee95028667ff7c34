#pragma once
// The inventory bar: 14 slot buttons and the "menu" button in the play scene's header. What it
// shows is derived from the item table (got and not used, ids up to 1162); every change it makes to
// the table is saved at once. The selection lives in memory only.
//
// A slot button's tag is the item it shows (0 when empty). A touch that begins on an occupied slot
// is a tap (select, then open the item close-up) unless the finger goes more than 20 points down or
// sideways: then the button follows the finger, enlarged, and on release is offered to the open
// item close-up or else to the top object layer (canMix). An accepted drop blocks input for 0.7 s,
// flies the button to the target in 0.5 s while it shrinks, and 0.2 s later runs the target's mix;
// a refused one flies home in 0.2 s.
//
// Points: slot positions are in the "itemList" node's space; finger points are the play scene's
// design points (GameManager::touchPoint). The scene file places "itemList" 200 below the header,
// so a dragged button at (finger.x, finger.y + 200 - header.y) sits under the finger.

#include <string>
#include <vector>

#include "data/Item.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/BaseLayer.h"

class ItemViewLayer;

class ItemListLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "ItemListLayer.csb";
    static constexpr const char* TABLET_LAYER_NAME = "ItemListLayer_Tablet.csb";
    static constexpr int SLOT_COUNT = 14;
    // Ids above this never enter the bar through a refill (the tutorial's parts, the bonus).
    static constexpr int LAST_BAR_ITEM = ItemIds::Range::LAST_EVENING;
    static constexpr int LAST_TUTORIAL_ITEM = ItemIds::Range::LAST_TUTORIAL;
    static constexpr uint8_t UNSELECTED_OPACITY = 64;
    static constexpr uint8_t SELECTED_OPACITY = 255;
    // More than this far down or sideways starts a drag.
    static constexpr float DRAG_THRESHOLD = 20.0f;
    static constexpr float DRAG_SCALE = 2.0f;
    static constexpr int DRAG_Z = 111;
    static constexpr int HOME_Z = 1;
    static constexpr float DROP_BLOCK = 0.7f;
    static constexpr float DROP_FLIGHT = 0.5f;
    static constexpr float DROP_PAUSE = 0.2f;
    static constexpr float SNAP_BACK = 0.2f;
    static constexpr float SWAP_DELAY = 0.2f;
    static constexpr float SWAP_BLOCK = 0.5f;
    // The flight into an open item close-up aims this far below the close-up's y.
    static constexpr float CLOSE_UP_DROP_DEPTH = 1000.0f;
    // The tutorial step during which an open close-up is not swapped.
    static constexpr int TUTORIAL_LOCKED_STEP = 4;

    static ItemListLayer* create();
    // The bar from a given scene file (the phone's or the tablet's); create() chooses by device.
    static ItemListLayer* createWithFile(const std::string& file);
    bool init() override;
    using BaseLayer::init;
    bool init(const std::string& file);
    void update(float dt) override;

    // Marks the item got and saves, then shows it in the first free slot unless a slot shows it;
    // with `open`, opens its close-up (with the pick-up sound) when none is open.
    void addItem(ItemManager::ItemType type, bool open);
    // With `use`, marks the item used and saves when a slot holds it; then empties and refills.
    void removeItem(ItemManager::ItemType type, bool use);
    void setItems();
    void setupItemObjects();
    void setupItemBtn(int slot);
    void showButton(int slot);
    void resetCurrentItem();
    ItemManager::ItemType getCurrentItemType() const { return currentItemType; }
    int getCurrentItemCount() const;
    void setVisible(ItemManager::ItemType type, bool visible);
    using BaseLayer::setVisible;
    void hidden(bool visible);
    void showItemViewLayer(ItemManager::ItemType type);
    void closeItemViewLayer();
    // In the "itemList" node's space: the item's slot, else the "menu" button.
    engine::Vec2 getItemPosition(ItemManager::ItemType type) const;
    void resetItemPositions();
    void output();
    void loadTexture();
    void sortItems();

    // The close-up this bar opened, while it is still open in the play scene; null otherwise.
    ItemViewLayer* getOpenItemViewLayer() const;
    // The slot that shows the item, -1 when none.
    int slotOf(ItemManager::ItemType type) const;
    bool isSelected(int slot) const;

    int itemCount = SLOT_COUNT;
    engine::ui::Button* menu = nullptr;
    // Index 0..13 = slots 1..14.
    std::vector<engine::ui::Button*> itemBtns;
    std::vector<engine::ui::ImageView*> itemImages;
    bool isDragging = false;
    // True while a touch that began on an occupied slot has not ended.
    bool isSlotTouch = false;
    // From the finger to the target's centre, written by the drop test.
    engine::Vec2 dropOffset;
    ItemManager::ItemType currentItemType = 0;
    // Not owned; see getOpenItemViewLayer.
    ItemViewLayer* itemViewLayer = nullptr;
    engine::Vector<Item*> items;
    engine::ui::Button* touchedButton = nullptr;
    // The item the touched slot showed when the touch began.
    ItemManager::ItemType touchedType = 0;
    engine::Vec2 touchStart;
    engine::Vec2 touchPoint;
    std::vector<engine::Vec2> homePositions;
    std::vector<float> homeScales;

protected:
    ItemListLayer() = default;

private:
    // Every slot unselected except `slot` (-1: none).
    void drawSelection(int slot);
    void touchBegan(engine::ui::Button* button);
    void touchMovedOn(engine::ui::Button* button);
    void touchFinished(int slot, const engine::Vec2& home, float homeScale);
    static void putHome(engine::ui::Button* button, const engine::Vec2& home, float homeScale);
    // The finger is off the slot: every flag of its touch is clear.
    void endSlotTouch();
    static engine::Node* header();
    static std::string thumbnailName(ItemManager::ItemType type);
};
