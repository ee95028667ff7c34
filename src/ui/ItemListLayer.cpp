/*
 * Keeps a row of slot buttons in step with the item table and turns touches on them into
 * selecting, viewing and mixing items. The state of a slot lives in its nodes: the button's tag
 * names the item, and the image's opacity and button's colour tell whether it is selected. The
 * button, image, home position and home scale vectors share one index, and init must succeed first
 * because later methods index them up to SLOT_COUNT unchecked. Removing an item empties the whole
 * row and refills it through setItems, so the remaining items close up to the left. A touch runs
 * from the listener of setupItemBtn through touchBegan and touchMovedOn to touchFinished, which
 * mixes, sends the button home or hands a tap to showButton.
 */
#include "ui/ItemListLayer.h"

#include "app/NativeLauncher.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/Constants.h"
#include "data/CsvConstants.h"
#include "data/CsvManager.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SceneReader.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "ui/ItemViewLayer.h"
#include "ui/MenuLayer.h"

namespace {

const engine::Color3B GREY(128, 128, 128);
// More than a tint: touchMovedOn compares a button's colour with this value to learn whether its
// slot is already selected.
const engine::Color3B WHITE(255, 255, 255);
constexpr float POP_SCALE = 1.2f;
constexpr float POP_STEP = 0.05f;

}  // namespace

ItemListLayer* ItemListLayer::create() { return engine::finishCreate(new ItemListLayer()); }

ItemListLayer* ItemListLayer::createWithFile(const std::string& file) {
    return engine::finishCreate(new ItemListLayer(), file);
}

bool ItemListLayer::init() { return init(NativeLauncher::isTablet() ? TABLET_LAYER_NAME : LAYER_NAME); }

// Gives up with false at the first node the scene file lacks, so a bar that initialised has all 14
// buttons, their images and the menu button.
bool ItemListLayer::init(const std::string& file) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    // The bar itself never claims a touch; only its buttons do.
    setContentSize(engine::Size(0, 0));
    engine::Node* root = engine::SceneReader::createNodeWithFile(file);
    if (!root) return false;
    addChild(root);
    engine::Node* list = engine::SceneReader::findNode(root, Constants::ItemListLayer::ITEMLIST, file);
    if (!list) return false;
    for (int i = 1; i <= SLOT_COUNT; ++i) {
        auto* button = engine::SceneReader::findNode<engine::ui::Button>(list, Constants::ItemListLayer::ITEM(i), file);
        if (!button) return false;
        auto* image = engine::SceneReader::findNode<engine::ui::ImageView>(button, Constants::ItemListLayer::IMAGE, file);
        if (!image) return false;
        image->setOpacity(UNSELECTED_OPACITY);
        itemBtns.push_back(button);
        itemImages.push_back(image);
        button->setColor(GREY);
        // The place and scale in the scene file are the home values. They are read here, before a
        // drag can move the button, and later returns go back to them.
        homePositions.push_back(button->getPosition());
        homeScales.push_back(button->getScale());
    }
    menu = engine::SceneReader::findNode<engine::ui::Button>(list, Constants::ItemListLayer::MENU, file);
    if (!menu) return false;
    // The main layer is looked up when the button is tapped, not when the bar is built, so the
    // menu goes to whichever main layer is current and nothing happens when there is none.
    setWidgetEvent(menu, [] {
        Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
        if (!main) return;
        if (MenuLayer* menuLayer = MenuLayer::create()) main->addChild(menuLayer);
    });
    // The item objects must exist before setItems walks them; in the other order the bar would
    // start empty.
    setupItemObjects();
    setItems();
    return true;
}

void ItemListLayer::update(float) {}

void ItemListLayer::setupItemObjects() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) {
        engine::log("ItemListLayer: no item table");
        return;
    }
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) items.pushBack(Item::createWithId(id));
}

// Adds the held, unused items in table order. An item that a slot already shows is left where it
// is, because addItem returns on finding its tag. Each addItem also marks the item got again and
// saves the table.
void ItemListLayer::setItems() {
    for (Item* item : items) {
        if (!item->isGet() || item->isUse() || item->getItemId() > LAST_BAR_ITEM) continue;
        engine::log("%d", item->getItemId());
        addItem(item->getItemId(), false);
    }
}

// Inserts the suffix before the last four characters, taken to be a dot and a three-letter
// extension: "knob.png" becomes "knob 2.png", or "knob.jpg.png" for an id in the tutorial range.
std::string ItemListLayer::thumbnailName(ItemManager::ItemType type) {
    std::string name = ItemManager::getInstance()->getItemFileName(type);
    const char* insert =
        (type >= ItemIds::Range::FIRST_TUTORIAL && type <= ItemIds::Range::LAST_TUTORIAL) ? ".jpg" : " 2";
    // With fewer than four characters, size() - 4 would wrap round to a huge unsigned position and
    // insert would throw, so the suffix is simply appended.
    if (name.size() < 4) return name + insert;
    return name.insert(name.size() - 4, insert);
}

// The id check goes by row count: with 20 rows, FIRST to FIRST + 19 pass. The slot search relies
// on the occupied slots having no gap before them, since it takes the first empty slot it meets
// and would show an item twice if its old slot lay further right. Emptying the whole row before a
// refill keeps that true.
void ItemListLayer::addItem(ItemManager::ItemType type, bool open) {
    // An id outside the table has no row to mark; showing it would put a slot on nothing.
    if (type < ItemIds::Range::FIRST || type - ItemIds::Range::FIRST >= static_cast<int>(items.size())) {
        engine::log("ItemListLayer::addItem: item %d has no row in the item table", type);
        return;
    }
    ItemManager::getInstance()->getItem(type)->obtainItem();
    CsvManager::getInstance()->saveAll();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        engine::ui::Button* button = itemBtns[static_cast<size_t>(slot)];
        // The item is already on show. It has been marked and saved above, but no close-up opens,
        // even with `open`.
        if (button->getTag() == type) return;
        if (button->getTag() != 0) continue;
        engine::ui::ImageView* image = itemImages[static_cast<size_t>(slot)];
        button->setTag(type);
        button->setVisible(true);
        button->setColor(GREY);
        image->setOpacity(UNSELECTED_OPACITY);
        image->loadTexture(thumbnailName(type));
        if (open && !GameManager::getInstance()->isItemViewLayer()) {
            showItemViewLayer(type);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f);
        }
        // The slot gets its touch listener when it is filled, so a slot that has never held an
        // item does not react.
        setupItemBtn(slot);
        return;
    }
    engine::log("ItemListLayer::addItem: the bar is full; item %d is got but not shown", type);
}

// Without `use` nothing is marked, so an item that is still held and within the bar's range comes
// straight back with the refill. With `use`, a bar of A, B, C that loses B becomes A, C.
void ItemListLayer::removeItem(ItemManager::ItemType type, bool use) {
    bool shown = false;
    for (size_t slot = 0; slot < itemBtns.size(); ++slot) {
        engine::ui::Button* button = itemBtns[slot];
        if (use && button->getTag() == type) {
            shown = true;
            // The mark has to be set before setItems runs below, because the refill skips only
            // items that are used; otherwise this one would return to the bar.
            ItemManager::getInstance()->getItem(type)->use();
            CsvManager::getInstance()->saveAll();
        }
        // A button dragged by a finger still down goes home now, so the item refilled into it
        // does not show enlarged under the finger.
        if (isDragging && button == touchedButton) putHome(button, homePositions[slot], homeScales[slot]);
        button->setVisible(false);
        button->setTag(0);
        itemImages[slot]->loadTexture(Constants::ImageFileName::CLEAR);
    }
    // A screwdriver part is never refilled, so using up the first of the pair drops the second from
    // the bar while it is still held; it is used up all the same, or it stays held for good.
    if (use && !shown && type > LAST_BAR_ITEM && type <= LAST_TUTORIAL_ITEM) {
        Item* item = ItemManager::getInstance()->getItem(type);
        if (item && item->isGet() && !item->isUse()) {
            item->use();
            CsvManager::getInstance()->saveAll();
        }
    }
    if (currentItemType == type) currentItemType = 0;
    setItems();
}

// Opacity and colour have to change together: isSelected reads the opacity back, while
// touchMovedOn reads the colour.
void ItemListLayer::drawSelection(int selected) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        bool on = slot == selected;
        itemImages[static_cast<size_t>(slot)]->setOpacity(on ? SELECTED_OPACITY : UNSELECTED_OPACITY);
        itemBtns[static_cast<size_t>(slot)]->setColor(on ? WHITE : GREY);
    }
}

void ItemListLayer::resetCurrentItem() {
    drawSelection(-1);
    currentItemType = 0;
}

bool ItemListLayer::isSelected(int slot) const {
    return slot >= 0 && slot < SLOT_COUNT && itemImages[static_cast<size_t>(slot)]->getOpacity() == SELECTED_OPACITY;
}

int ItemListLayer::slotOf(ItemManager::ItemType type) const {
    // An empty slot has tag 0, so without this test a search for "no item" would find the first
    // empty slot.
    if (type == 0) return -1;
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (itemBtns[static_cast<size_t>(slot)]->getTag() == type) return slot;
    return -1;
}

int ItemListLayer::getCurrentItemCount() const {
    int count = 0;
    for (engine::ui::Button* button : itemBtns) count += button->getTag() != 0 ? 1 : 0;
    return count;
}

// Only the visibility changes. The tag stays, so the slot still belongs to the item and is not
// given to another one.
void ItemListLayer::setVisible(ItemManager::ItemType type, bool visible) {
    int slot = slotOf(type);
    if (slot < 0) return;
    engine::ui::Button* button = itemBtns[static_cast<size_t>(slot)];
    if (button->isVisible() != visible) button->setVisible(visible);
}

// Despite the name, true shows the buttons and false hides them. Empty slots have tag 0 and are
// passed over, so showing the bar again does not reveal them.
void ItemListLayer::hidden(bool visible) {
    for (engine::ui::Button* button : itemBtns) {
        if (button->getTag() > 999) button->setVisible(visible);
    }
}

// itemViewLayer is a plain pointer that can outlive its layer. It is therefore only compared with
// the children of the play scene's close-up node, and returned once found among them, without
// being dereferenced here.
ItemViewLayer* ItemListLayer::getOpenItemViewLayer() const {
    if (!itemViewLayer || !GameManager::getInstance()->isItemViewLayer()) return nullptr;
    // Only while it still hangs in the running play scene: a removed one may be gone.
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game || !game->itemViewLayer) return nullptr;
    for (engine::Node* child : game->itemViewLayer->getChildren())
        if (child == itemViewLayer) return itemViewLayer;
    return nullptr;
}

void ItemListLayer::showItemViewLayer(ItemManager::ItemType type) {
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game || !game->itemViewLayer) {
        engine::log("ItemListLayer::showItemViewLayer: no play scene for item %d", type);
        return;
    }
    ItemViewLayer* view = ItemViewLayer::createWithItemType(type);
    if (!view) return;
    itemViewLayer = view;
    game->itemViewLayer->addChild(view);
}

void ItemListLayer::closeItemViewLayer() {
    if (ItemViewLayer* view = getOpenItemViewLayer()) {
        view->close();
    } else {
        engine::log("ItemListLayer::closeItemViewLayer: no item close-up is open");
    }
}

// Gives the button's present position, which during a drag or flight is not the slot's home.
engine::Vec2 ItemListLayer::getItemPosition(ItemManager::ItemType type) const {
    int slot = slotOf(type);
    if (slot >= 0) return itemBtns[static_cast<size_t>(slot)]->getPosition();
    return menu ? menu->getPosition() : engine::Vec2();
}

// Moves and rescales the buttons only. Running actions, z-orders and touchedButton stay as they
// are; putHome is the one that also stops actions and restores the z-order.
void ItemListLayer::resetItemPositions() {
    for (size_t slot = 0; slot < itemBtns.size(); ++slot) {
        itemBtns[slot]->setPosition(homePositions[slot]);
        itemBtns[slot]->setScale(homeScales[slot]);
    }
    touchPoint = engine::Vec2(0, 0);
    isDragging = false;
}

void ItemListLayer::output() {}

void ItemListLayer::loadTexture() {
    for (size_t slot = 0; slot < itemBtns.size(); ++slot) {
        std::string name = ItemManager::getInstance()->getItemFileName(itemBtns[slot]->getTag());
        if (name.size() >= 4) name.insert(name.size() - 4, " 2");
        itemImages[slot]->loadTexture(name);
    }
}

// Leaves the table's marks and currentItemType alone. The order comes from setItems, which follows
// the rows of the item table, so items picked up out of order are rearranged.
void ItemListLayer::sortItems() {
    for (size_t slot = 0; slot < itemBtns.size(); ++slot) {
        itemBtns[slot]->setVisible(false);
        itemBtns[slot]->setTag(0);
        itemImages[slot]->loadTexture(Constants::ImageFileName::CLEAR);
    }
    setItems();
}

engine::Node* ItemListLayer::header() {
    GameScene* game = FrameworkCommon::runningGameScene();
    return game ? game->header : nullptr;
}

void ItemListLayer::setupItemBtn(int slot) {
    engine::ui::Button* button = itemBtns[static_cast<size_t>(slot)];
    const engine::Vec2 home = homePositions[static_cast<size_t>(slot)];
    const float homeScale = homeScales[static_cast<size_t>(slot)];
    // The listener stays on the button after the slot is emptied, hence the tag tests before a
    // touch begins or moves. The home values are captured by value, so the release can send the
    // button back wherever the drag has taken it.
    button->addTouchEventListener([this, button, slot, home, homeScale](engine::Ref*,
                                                                        engine::ui::Widget::TouchEventType type) {
        switch (type) {
            case engine::ui::Widget::TouchEventType::BEGAN:
                if (button->getTag() != 0) touchBegan(button);
                break;
            case engine::ui::Widget::TouchEventType::MOVED:
                if (button->getTag() != 0) touchMovedOn(button);
                break;
            // The lift ends the slot's touch whatever the slot holds by now.
            case engine::ui::Widget::TouchEventType::ENDED:
            case engine::ui::Widget::TouchEventType::CANCELED: touchFinished(slot, home, homeScale); break;
        }
    });
}

// touchStart stays fixed as the origin for the drag threshold while touchPoint follows the finger.
// touchedType lets later steps notice that a refill has put another item into the slot.
void ItemListLayer::touchBegan(engine::ui::Button* button) {
    touchStart = touchPoint = GameManager::getInstance()->touchPoint;
    touchedButton = button;
    touchedType = button->getTag();
    isSlotTouch = true;
}

void ItemListLayer::touchMovedOn(engine::ui::Button* button) {
    // The touched item was used up under the finger: the item now in the slot is not dragged.
    if (button->getTag() != touchedType) return;
    touchPoint = GameManager::getInstance()->touchPoint;
    // From a start at (300, 500), a finger at (300, 480) is still a tap and one at (300, 479)
    // starts a drag. Upward movement alone does not count. Once begun, the drag goes on even if
    // the finger returns to its start.
    if (!isDragging && (touchStart.y - touchPoint.y > DRAG_THRESHOLD || touchStart.x - touchPoint.x > DRAG_THRESHOLD ||
                        touchStart.x - touchPoint.x < -DRAG_THRESHOLD)) {
        isDragging = true;
        // Dragging an unselected item selects it first, because the combinations are matched
        // against the bar's selected item; otherwise the drop would be judged by the earlier
        // selection.
        if (button->getColor() != WHITE) {
            int slot = 0;
            while (slot < SLOT_COUNT && itemBtns[static_cast<size_t>(slot)] != button) ++slot;
            drawSelection(slot);
            currentItemType = button->getTag();
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 1.0f);
        }
    }
    if (!isDragging || !touchedButton) return;
    engine::Node* head = header();
    float headerY = head ? head->getPositionY() : 0.0f;
    touchedButton->setScale(DRAG_SCALE);
    // With the finger at (320, 700) and the header at y 900, the button goes to (320, 0) in the
    // list's space.
    touchedButton->setPosition(engine::Vec2(touchPoint.x, touchPoint.y + 200.0f - headerY));
    touchedButton->setLocalZOrder(DRAG_Z);
}

// Ends a touch in one of five ways: the item has changed, the bar is hidden, the drop is accepted,
// a dragged button flies back, or it was a tap. The close-up and top layer are held by RefPtr, so
// they stay alive until the delayed mix even if they leave the scene meanwhile.
void ItemListLayer::touchFinished(int slot, const engine::Vec2& home, float homeScale) {
    GameScene* game = FrameworkCommon::runningGameScene();
    engine::RefPtr<ItemViewLayer> openView(getOpenItemViewLayer());
    engine::RefPtr<ObjectLayer> top(game ? game->getCurrentObjectLayer() : nullptr);
    engine::ui::Button* button = touchedButton ? touchedButton : itemBtns[static_cast<size_t>(slot)];
    if (button->getTag() == 0 || button->getTag() != touchedType) {
        // The touched item was used up while the finger was down (a cut-scene's own step): what
        // the slot shows now stays in its place and is neither offered nor selected.
        putHome(button, home, homeScale);
        endSlotTouch();
        return;
    }
    const bool shown = button->isVisible() && button->isAncestorsVisible();
    // An open close-up takes precedence, and the object layer under it is not asked. The question
    // is put on a plain tap too, before the tap branch is reached. It must also precede the
    // flight, which reads the dropOffset that the drop test writes.
    const bool drop = shown && (openView ? openView->canMix() : (top && top->canMix()));
    if (!shown) {
        // The bar was hidden under the finger (a cut-scene, a mini-game): nothing is used there.
        engine::log("ItemListLayer: item %d let go while the bar is hidden; it goes back to its slot", button->getTag());
        putHome(button, home, homeScale);
        isDragging = false;
    } else if (drop) {
        // The block lasts as long as flight plus pause, 0.5 s + 0.2 s, so no new touch can
        // interfere before mix runs.
        GameManager::getInstance()->beginIgnoringInteractionEvents(DROP_BLOCK);
        touchPoint = engine::Vec2(0, 0);
        isDragging = false;
        // The close-up is a fixed target: with its y at 1100 the button flies to (320, 100). An
        // object layer's target is relative, so the button moves by dropOffset from where it was
        // let go.
        engine::ActionInterval* flight =
            openView ? static_cast<engine::ActionInterval*>(engine::MoveTo::create(
                           DROP_FLIGHT, engine::Vec2(320.0f, openView->getPositionY() - CLOSE_UP_DROP_DEPTH)))
                     : static_cast<engine::ActionInterval*>(engine::MoveBy::create(DROP_FLIGHT, dropOffset));
        button->runAction(FrameworkCommon::easeInOut(flight));
        button->runAction(engine::Sequence::create(
            FrameworkCommon::easeInOut(engine::ScaleTo::create(DROP_FLIGHT, 0.0f)),
            engine::DelayTime::create(DROP_PAUSE),
            engine::CallFunc::create([openView, top, button, home, homeScale] {
                // mix runs while the button is still at scale 0, and only then is the button put
                // home at full size. A slot change that mix makes at once is therefore not seen at
                // the drop point.
                if (openView) {
                    openView->mix();
                } else if (top) {
                    top->mix();
                }
                button->setPosition(home);
                button->setScale(homeScale);
                button->setLocalZOrder(HOME_Z);
            })));
    } else if (button->getScale() > 1.0f) {
        GameManager::getInstance()->beginIgnoringInteractionEvents(SNAP_BACK);
        button->runAction(FrameworkCommon::easeInOut(engine::ScaleTo::create(SNAP_BACK, homeScale)));
        button->runAction(FrameworkCommon::easeInOut(engine::MoveTo::create(SNAP_BACK, home)));
        button->setLocalZOrder(HOME_Z);
        touchPoint = engine::Vec2(0, 0);
        isDragging = false;
    } else {
        showButton(slot);
    }
    endSlotTouch();
}

// Actions are stopped first, since a move or scale still running would carry the button away from
// home again.
void ItemListLayer::putHome(engine::ui::Button* button, const engine::Vec2& home, float homeScale) {
    button->stopAllActions();
    button->setPosition(home);
    button->setScale(homeScale);
    button->setLocalZOrder(HOME_Z);
}

// With touchedType back at 0, a late move event is ignored, because the tag of an occupied slot no
// longer equals it. A drop or return flight goes on undisturbed, as it works from captured values.
void ItemListLayer::endSlotTouch() {
    touchPoint = engine::Vec2(0, 0);
    isSlotTouch = false;
    isDragging = false;
    touchedButton = nullptr;
    touchedType = 0;
}

// The first tap on a slot selects it, and a tap on the selected slot opens its close-up. If
// another item's close-up is open, it is swapped; if it already shows the selected item, or the
// tutorial is at its locked step, nothing happens.
void ItemListLayer::showButton(int slot) {
    engine::ui::Button* button = itemBtns[static_cast<size_t>(slot)];
    if (isSelected(slot)) {
        ItemViewLayer* open = getOpenItemViewLayer();
        if (!open && !GameManager::getInstance()->isItemViewLayer()) {
            currentItemType = button->getTag();
            showItemViewLayer(currentItemType);
        } else if (open && open->getItemType() != currentItemType && TutorialSentence::count != TUTORIAL_LOCKED_STEP) {
            // The 0.5 s block outlasts the 0.2 s delay, so no tap lands between the closing of the
            // old close-up and the opening of the new one. The item is read from the slot when the
            // delay ends, not at the tap.
            GameManager::getInstance()->createTouchBlockLayer(SWAP_BLOCK);
            open->close();
            runAction(engine::Sequence::create(engine::DelayTime::create(SWAP_DELAY),
                                               engine::CallFunc::create([this, button] {
                                                   currentItemType = button->getTag();
                                                   showItemViewLayer(currentItemType);
                                               })));
        }
        return;
    }
    drawSelection(slot);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 1.0f);
    currentItemType = button->getTag();
    engine::ui::ImageView* image = itemImages[static_cast<size_t>(slot)];
    // The pop takes 0.1 s in all and scales the image, not the button. Scaling the button to 1.2
    // would make a quick second tap look like a drag to touchFinished.
    image->runAction(engine::Sequence::create(FrameworkCommon::easeInOut(engine::ScaleTo::create(POP_STEP, POP_SCALE)),
                                              FrameworkCommon::easeInOut(engine::ScaleTo::create(POP_STEP, 1.0f))));
}
