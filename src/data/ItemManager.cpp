/*
 * Answers questions about items from two sources: the item table, through a list of Item handles
 * built once in init(), and the item bar of the play scene, reached through the callbacks in
 * DataHooks. The bar methods share one pattern: check for the play scene, check that the hook is
 * installed, then forward the call; otherwise they do nothing or return a neutral value. They do
 * not change the got and used flags themselves, which are set through the Item that getItem()
 * returns. Picture names are worked out here from the id, and for three items from progress as
 * well.
 */
#include "data/ItemManager.h"

#include "data/Common.h"
#include "data/ConditionIds.h"
#include "data/CsvConstants.h"
#include "data/CsvManager.h"
#include "data/DataHooks.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Log.h"

namespace {
ItemManager* instance = nullptr;

// Looks up the picture by position, so the order of NAMES is the numbering of the items. The
// comment at the end of each row gives the id of its first entry. The slots for 1043, 1145 and
// 1156 are not reached from getItemFileName(), which decides those pictures before it comes here.
const char* fixedItemFileName(int type) {
    static const char* const NAMES[] = {
        "Effector.png", "Brush.png", "BrushRed.png", "Carrot.png", "Key.png",                       // 1001
        "Net.png", "CutterHandle.png", "CutterBlade.png", "Cutter.png", "Needle.png",               // 1006
        "MagicHand.png", "DishBroken.png", "Chicken.png", "Stick.png", "FriedChicken.png",          // 1011
        "HeelParts.png", "Bond.png", "CorkScrew.png", "Cork.png", "Scope.png",                      // 1016
        "Sniper.png", "SniperWithScope.png", "CleanerTip.png", "EmptyPaper.png", "",                // 1021
        "Ink.png", "Knife.png", "WingPenHandle.png", "WingPenTip.png", "WingPenBroken.png",         // 1026
        "WingPen.png", "WingPenInk.png", "MusicNote.png", "Remocon.png", "Battery.png",             // 1031
        "Battery.png", "CupEmpty.png", "Cup.png", "Cutter.png", "CorkScrew.png",                    // 1036
        "Cable.png", "NetFish.png", "", "Book.png", "BookStand.png",                                // 1041
        "Bread.png", "UkiwaSmall.png", "UkiwaBig.png", "Pomp.png", "Hammer.png",                    // 1046
        "Battery.png", "Battery.png", "GlassBeachChair.png", "GlassWashbasin.png", "GlassFireplace.png",  // 1051
        "Scissors.png", "Key.png", "Binoculars.png", "Goggles.png", "ToothPaste.png",               // 1056
        "Handset.png", "Blower.png", "Spanner.png", "CorkScrew.png", "AirpompHandle.png",           // 1061
        "AirpompTip.png", "Airpomp.png", "Cleaner.png", "Chalk.png", "Steak.png",                   // 1066
        "Milk.png", "PizzaCutter.png", "CutterHandle.png", "CutterBlade.png", "Cutter.png",         // 1071
        "Key.png", "Brush.png", "BrushRed.png", "Tomato.png", "Saddle.png",                         // 1076
        "Banana.png", "Nipper.png", "SweetPotato.png", "PizzaLift.png", "TennisBall.png",           // 1081
        "Camera.png", "Scoop.png", "HeelBroken.png", "HeelParts.png", "HeelSet.png",                // 1086
        "Heel.png", "Knife.png", "SurfboardBroken.png", "IcePick.png", "FishingRodTip.png",         // 1091
        "FishingRodHandle.png", "FishingRodBroken.png", "FishingRod.png", "WeddingBook.png", "Bonbe.png",  // 1096
        "Shaker.png", "Ring.png", "Chalk.png", "Cleaner.png", "Binoculars.png",                     // 1101
        "AirpompHandle.png", "AirpompTip.png", "Airpomp.png", "Key.png", "Scissors.png",            // 1106
        "Bond.png", "Key.png", "Money.png", "Water.png", "Donuts.png",                              // 1111
        "Flower.png", "IceCone.png", "IceDisher.png", "FishingRodTip.png", "FishingRodHandle.png",  // 1116
        "FishingRodBroken.png", "FishingRod.png", "FireExtinguisher.png", "BananaPeel.png", "Paints.png",  // 1121
        "PaperEmpty.png", "PencilBroken.png", "Shapner.png", "Pencil.png", "Worm.png",              // 1126
        "ToothBrush.png", "ToothBrushPaste.png", "Porcupinefish.png", "PorcupinefishBig.png", "MinusDriver.png",  // 1131
        "ForkHandle.png", "ForkTip.png", "ForkBroken.png", "Fork.png", "MopTip.png",                // 1136
        "Key.png", "IceDisherWithIce.png", "IceWithCone.png", "BrushBroken.png", "",                // 1141
        "Cutter.png", "Brush.png", "BrushRed.png", "Banana.png", "Knife.png",                       // 1146
        "CorkScrew.png", "UkiwaBig.png", "Bonbe.png", "Bond.png", "Scissors.png",                   // 1151
        "", "Key2.png", "Binoculars.png", "NetFish.png", "ToothPaste.png",                          // 1156
        "Scoop.png", "Nipper.png", "DriverHandle.png", "DriverScrew.png", "Driver.png",             // 1161
    };
    // 1165 − 1001 + 1 = 165 entries. This catches a name added or dropped, but not two names
    // swapped, which would silently exchange their pictures.
    static_assert(sizeof(NAMES) / sizeof(NAMES[0]) == 165);
    // Keeps the index within 0 to 164. An id outside the range, such as 1166, gets an empty name.
    if (type < ItemIds::Range::FIRST || type > ItemIds::Range::LAST_TUTORIAL) return "";
    // For example, 1009 − 1001 = 8, the ninth entry, "Cutter.png".
    return NAMES[type - ItemIds::Range::FIRST];
}
}  // namespace

ItemManager* ItemManager::getInstance() {
    // The pointer is set only after create() has run init(), so init() must not call
    // getInstance(), directly or through other code: it would start building another manager
    // without end.
    if (!instance) instance = create();
    return instance;
}

void ItemManager::destroyInstance() {
    if (instance) {
        instance->releaseRef();
        instance = nullptr;
    }
}

ItemManager* ItemManager::create() {
    auto* manager = new ItemManager();
    manager->init();
    return manager;
}

bool ItemManager::init() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    // Keeps one handle per row, in table order. getItem() finds items by position, so the table's
    // rows must run from 1001 upwards without a gap or a duplicate; a missing row would shift
    // every item after it.
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) items.pushBack(Item::createWithId(id));
    return true;
}

// Turns the id into a list position: 1050 gives index 49. The id stored in the handle is not
// compared with the one asked for.
Item* ItemManager::getItem(ItemType type) {
    long index = static_cast<long>(type) - ItemIds::Range::FIRST;
    // Both sides are signed, so an id below 1001 gives a negative index that is caught here and
    // does not wrap to a huge one. With 165 rows, 1201 gives index 200 and also takes the
    // fallback.
    if (index < 0 || index >= static_cast<long>(items.size())) {
        engine::log("ItemManager::getItem: item %d is not in the item list", type);
        // Callers get a usable handle and not null. It is a new autoreleased object at each call,
        // so it has to be retained if kept; if the table has no such row, it reads as got and
        // used.
        return Item::createWithId(Vesk::Common::to_string(type));
    }
    return items.at(static_cast<size_t>(index));
}

std::string ItemManager::getItemFileName(ItemType type) {
    // The three pictures that follow progress are decided afresh at every call.
    if (type == 0) return "ERROR";
    // These special cases must stay ahead of the fixed lookup, which knows nothing of progress.
    if (type == ItemIds::SMART_PHONE)
        return ProgressManager::isComplete(ConditionIds::BALCONY_DOOR_UNLOCKED) ? "Phone_password.png"
                                                                                : "Phone_lock.png";
    // The box's picture depends on another item's flag: once the evening cutter is used, the box
    // shows as open.
    if (type == ItemIds::CARDBOARD_BOX)
        return getItem(ItemIds::EVENING_CUTTER)->isUse() ? "Cardboard_open.png" : "Cardboard.png";
    if (type == ItemIds::EVENING_MUSIC_NOTE)
        return getItem(ItemIds::PENCIL)->isUse() ? "MusicNote.png" : "MusicNote_.png";
    // All ten collectibles share one picture. Ids from 1211 to LAST_BONUS do not match here and
    // end with the empty name from the fixed lookup.
    if (type >= ItemIds::Range::FIRST_BONUS && type <= ItemIds::Range::LAST_COLLECTIBLE) return "Bonus.png";
    return fixedItemFileName(type);
}

void ItemManager::addItem(ItemType type) {
    auto& hooks = DataHooks::getInstance();
    // Leaving here also skips the vibration, so the device never vibrates for an item that was not
    // passed to the bar.
    if (!hooks.inPlayScene("ItemManager::addItem") || !DataHooks::installed(hooks.barAddItem, "ItemManager::addItem"))
        return;
    hooks.barAddItem(type, true);
    // Checked apart from the bar's hook: without a vibration hook the item has still been added.
    if (DataHooks::installed(hooks.vibrate, "vibration")) hooks.vibrate();
}

void ItemManager::removeItem(ItemType type) {
    auto& hooks = DataHooks::getInstance();
    if (hooks.inPlayScene("ItemManager::removeItem") && DataHooks::installed(hooks.barRemoveItem, "ItemManager::removeItem"))
        hooks.barRemoveItem(type, true);
}

// Uses the same hook as removeItem() but passes false as the second argument; what that changes is
// up to the bar.
void ItemManager::removeForItemListLayer(ItemType type) {
    auto& hooks = DataHooks::getInstance();
    if (hooks.inPlayScene("ItemManager::removeForItemListLayer") &&
        DataHooks::installed(hooks.barRemoveItem, "ItemManager::removeForItemListLayer"))
        hooks.barRemoveItem(type, false);
}

// Zero can mean an empty bar or no bar to ask, and the caller cannot tell which.
int ItemManager::getCurrentItemCount() {
    auto& hooks = DataHooks::getInstance();
    if (!hooks.inPlayScene("ItemManager::getCurrentItemCount") ||
        !DataHooks::installed(hooks.barItemCount, "ItemManager::getCurrentItemCount"))
        return 0;
    return hooks.barItemCount();
}

ItemManager::ItemType ItemManager::getCurrentItemType() {
    auto& hooks = DataHooks::getInstance();
    // The fallback 0 is no item's id, as the numbering starts at 1001; getItemFileName() answers
    // it with "ERROR".
    if (!hooks.inPlayScene("ItemManager::getCurrentItemType") ||
        !DataHooks::installed(hooks.barCurrentItemType, "ItemManager::getCurrentItemType"))
        return 0;
    return hooks.barCurrentItemType();
}

void ItemManager::resetCurrentItemType() {
    auto& hooks = DataHooks::getInstance();
    if (hooks.inPlayScene("ItemManager::resetCurrentItemType") &&
        DataHooks::installed(hooks.barResetCurrentItem, "ItemManager::resetCurrentItemType"))
        hooks.barResetCurrentItem();
}

void ItemManager::setVisible(ItemType type, bool visible) {
    auto& hooks = DataHooks::getInstance();
    if (hooks.inPlayScene("ItemManager::setVisible") && DataHooks::installed(hooks.barSetVisible, "ItemManager::setVisible"))
        hooks.barSetVisible(type, visible);
}

void ItemManager::showItemViewLayer(ItemType type) {
    auto& hooks = DataHooks::getInstance();
    if (hooks.inPlayScene("ItemManager::showItemViewLayer") &&
        DataHooks::installed(hooks.barShowItemView, "ItemManager::showItemViewLayer"))
        hooks.barShowItemView(type);
}

void ItemManager::closeItemViewLayer() {
    auto& hooks = DataHooks::getInstance();
    if (hooks.inPlayScene("ItemManager::closeItemViewLayer") &&
        DataHooks::installed(hooks.barCloseItemView, "ItemManager::closeItemViewLayer"))
        hooks.barCloseItemView();
}

// Without a bar the result is the origin, which looks like any other position, so it does not tell
// the caller that the lookup failed.
engine::Vec2 ItemManager::getItemPosition(ItemType type) {
    auto& hooks = DataHooks::getInstance();
    if (!hooks.inPlayScene("ItemManager::getItemPosition") ||
        !DataHooks::installed(hooks.barItemPosition, "ItemManager::getItemPosition"))
        return engine::Vec2::ZERO;
    return hooks.barItemPosition(type);
}

// The flag is handed on unchanged, so the barHidden hook alone decides whether true shows or hides
// the bar.
void ItemManager::hidden(bool visible) {
    auto& hooks = DataHooks::getInstance();
    if (hooks.inPlayScene("ItemManager::hidden") && DataHooks::installed(hooks.barHidden, "ItemManager::hidden"))
        hooks.barHidden(visible);
}

// Null outside the play scene or without the hook, so callers must check the result before using
// it.
ItemListLayer* ItemManager::getItemListLayer() {
    auto& hooks = DataHooks::getInstance();
    if (!hooks.inPlayScene("ItemManager::getItemListLayer") ||
        !DataHooks::installed(hooks.barLayer, "ItemManager::getItemListLayer"))
        return nullptr;
    return hooks.barLayer();
}

void ItemManager::output() {
    auto& hooks = DataHooks::getInstance();
    if (hooks.inPlayScene("ItemManager::output") && DataHooks::installed(hooks.barOutput, "ItemManager::output"))
        hooks.barOutput();
}
