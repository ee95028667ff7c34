/*
 * Tracks story progress and picks the hint that fits it. getHint walks the hint table of the
 * current language and stops at the first row whose conditions are all unmet; changeHint may then
 * swap that hint, because of where a waiter stands or because the item bar is full. The two share
 * itemFullFlg, which the walk sets and changeHint consumes. provideIncentive runs this path and
 * shows the result, while the resets write the flags back into the same tables and save them
 * together at the end.
 */
#include "data/ProgressManager.h"

#include <string_view>

#include "chapters/day_town/Camera14.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "chapters/evening_town/CounterJuice21.h"
#include "chapters/hotel_day/ClockView10.h"
#include "chapters/night_town/CounterJuiceInput.h"
#include "chapters/night_town/TableView1.h"
#include "data/Common.h"
#include "data/ConditionIds.h"
#include "data/CsvConstants.h"
#include "data/CsvManager.h"
#include "data/DataHooks.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/SentenceManager.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"

namespace {
ProgressManager* instance = nullptr;

// Held count at which picking up one more item is taken to be impossible; getHint compares for
// equality.
constexpr int FULL_BAR = 14;

bool isSubstitute(const std::string& id) { return id == "3036" || id == "3037" || id == "3039"; }

// The i-th field of a "|" list without allocating; false when there is no such field.
bool nthField(std::string_view list, size_t n, std::string_view& field) {
    // Skips n bars, then cuts at the next one. For "3|45|6" and n = 1, start becomes 2, the next
    // bar is at 4 and the field is "45". An empty list still has field 0, an empty one. The field
    // points into the caller's text and lives no longer than it.
    size_t start = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t bar = list.find('|', start);
        if (bar == std::string_view::npos) return false;
        start = bar + 1;
    }
    size_t end = list.find('|', start);
    field = list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    return true;
}

// One row says: for this hint, compare the waiter's place in one restaurant with position, and
// give substitute when the outcome matches equals. The row for 3029 fires while he is at "Center";
// the row for 3040 fires while he is anywhere but "Center".
struct WaiterRule {
    int hint;
    bool restaurant13;
    const char* position;
    bool equals;
    int substitute;
};

// Every hint whose step needs the waiter elsewhere than he stands gets the stand-in that calls
// him there. His place is not saved and every start puts him at the centre, which blocks both
// restaurants' left tables: the night town's hexagon plate, its chicken and its cutlery, the right
// table's lock code (3029, 3030, 3053), the day town's pizza, cut and lifted (3152, 3154).
const WaiterRule WAITER_RULES[] = {
    {3029, false, "Center", true, 3036},   {3030, false, "Center", true, 3036},
    {3053, false, "Center", true, 3036},
    {3040, false, "Center", false, 3039},  {3038, false, "Over", false, 3036},
    {3049, false, "Counter", false, 3037}, {3138, true, "Center", false, 3039},
    {3144, true, "Counter", false, 3037},  {3145, true, "Counter", false, 3037},
    {3147, true, "Counter", false, 3037},  {3148, true, "Counter", false, 3037},
    {3152, true, "Counter", false, 3037},  {3154, true, "Counter", false, 3037},
};
}  // namespace

ProgressManager* ProgressManager::getInstance() {
    if (!instance) instance = create();
    return instance;
}

void ProgressManager::destroyInstance() {
    if (instance) {
        instance->releaseRef();
        instance = nullptr;
    }
}

ProgressManager* ProgressManager::create() {
    // The reference that comes with new is kept and not handed to the pool; destroyInstance()
    // gives it back.
    auto* manager = new ProgressManager();
    manager->init();
    return manager;
}

bool ProgressManager::init() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::CONDITION);
    // Records are stored in row order and later found by position, so the table's ids must run
    // upwards from the first one without gaps.
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) conditions.pushBack(Condition::createWithId(id));
    return true;
}

Condition* ProgressManager::getCondition(ConditionType t) {
    // Signed on purpose: an id below the range gives a negative index, which the check catches
    // before the cast to size_t. Id 2005 gives index 4.
    long index = static_cast<long>(t) - ConditionIds::Range::FIRST;
    if (index < 0 || index >= static_cast<long>(conditions.size())) {
        engine::log("ProgressManager::getCondition: condition %d is not in the condition list", t);
        return Condition::createWithId(Vesk::Common::to_string(t));
    }
    return conditions.at(static_cast<size_t>(index));
}

void ProgressManager::complateCondition(ConditionType t) {
    // The condition is completed before the save, so the table written out already holds the new
    // state.
    getCondition(t)->complate();
    CsvManager::getInstance()->saveAll();
}

Hint* ProgressManager::getHint() {
    // The key is empty on a Chinese device whose script is not chosen yet; callers must expect
    // null.
    std::string key = SentenceManager::getInstance()->getKey();
    if (key.empty()) {
        engine::log("ProgressManager::getHint: no language key, so no hint table");
        return nullptr;
    }
    CsvManager* registry = CsvManager::getInstance();
    CsvData* hints = registry->getCsvData(Hint::tableName(key));
    CsvData* itemTable = registry->getCsvData(CsvConstants::FileName::ITEM);
    CsvData* conditionTable = registry->getCsvData(CsvConstants::FileName::CONDITION);
    // Counted once, since the walk changes no item.
    const int heldCount = ItemManager::getInstance()->getCurrentItemCount();

    // The walk reads the cells the records would read, with the columns looked up once.
    const int idColumn = hints->checkColumnNumber(CsvConstants::Keys::ID);
    const int conditionIdColumn = hints->checkColumnNumber(CsvConstants::Keys::Hint::CONDITION_ID);
    const int conditionKeyColumn = hints->checkColumnNumber(CsvConstants::Keys::Hint::CONDITION_KEY);
    const int isOpenColumn = hints->checkColumnNumber(CsvConstants::Keys::Hint::IS_OPEN);
    const int isGetColumn = itemTable->checkColumnNumber(CsvConstants::Keys::Item::IS_GET);
    const int isUseColumn = itemTable->checkColumnNumber(CsvConstants::Keys::Item::IS_USE);
    const int isComplateColumn = conditionTable->checkColumnNumber(CsvConstants::Keys::Condition::IS_COMPLATE);
    // A missing row or cell counts as set, and so does any text but "0". A broken reference
    // therefore lets the walk move on to later hints instead of holding it at this row for good.
    auto flag = [](CsvData* table, int id, int column) {
        int row = table->getIndexByNumber(id);
        if (row < 0) {
            table->logMissingId(Vesk::Common::to_string(id));
            return true;
        }
        const std::string* cell = table->cellAt(row, column);
        return !cell || *cell != "0";
    };
    // Stands in for a missing cell. It must be a named string that outlives the views below: a
    // literal in the conditional expressions would make a temporary, and the view would point at
    // it after it had died.
    static const std::string noCell;

    const std::string* lastId = nullptr;
    if (idColumn >= 0) {
        const int rowCount = hints->getCount();
        for (int r = 0; r < rowCount; ++r) {
            const std::string* idCell = hints->cellAt(r, idColumn);
            if (!idCell) continue;
            const std::string& id = *idCell;
            if (isSubstitute(id)) continue;
            // Noted before the conditions are read, so when every row is passed this names the
            // last candidate. It points into the table's own cell, which holds because the walk
            // writes nothing.
            lastId = &id;
            // A later row with the same id is read through its first row, which was passed already.
            const int answering = idColumn == 0 ? hints->firstIndexOf(r) : hints->getIndexByID(id);
            if (answering != r) continue;
            const std::string* idsCell = hints->cellAt(r, conditionIdColumn);
            const std::string* keysCell = hints->cellAt(r, conditionKeyColumn);
            std::string_view ids = idsCell ? *idsCell : noCell;
            std::string_view keys = keysCell ? *keysCell : noCell;
            // One set condition is enough to pass a hint. With "1005|2010" the row is passed once
            // item 1005 has the flag asked for, or once condition 2010 is complete; the loop stops
            // at the first that holds.
            bool passed = false;
            std::string_view number;
            for (size_t i = 0; !passed && nthField(ids, i, number); ++i) {
                // Cleared for each condition, so when a hint is returned the flag speaks for the
                // last condition in its list.
                itemFullFlg = false;
                int n = Vesk::Common::stoi(std::string(number));
                std::string_view k;
                bool hasKey = nthField(keys, i, k);
                // The number's range picks the table: below 2000 an item, 2000 to 2999 a story
                // condition, from 3000 another hint, which counts once it has been opened.
                if (n < 2000) {
                    if (!hasKey) engine::log("hint %s: no condition key for condition %d", id.c_str(), n);
                    // Only an item has two flags to choose from. A missing key is logged and then
                    // read as the used flag, like any key other than the got one.
                    bool askGet = hasKey && k == CsvConstants::Keys::Item::IS_GET;
                    // Bonus items do not raise the flag, even when the bar is full.
                    if (askGet && heldCount == FULL_BAR && n < ItemIds::Range::FIRST_BONUS) itemFullFlg = true;
                    passed = flag(itemTable, n, askGet ? isGetColumn : isUseColumn);
                } else if (n < 3000) {
                    passed = flag(conditionTable, n, isComplateColumn);
                } else {
                    passed = flag(hints, n, isOpenColumn);
                }
            }
            // The first row not passed ends the walk. The flag left by its last condition goes
            // along to changeHint.
            if (!passed) return changeHint(Hint::createWithId(id, hints));
        }
    }
    // Every row was passed, so a mark left by an earlier row must not reach a later changeHint
    // call. The last hint is returned without going through changeHint.
    itemFullFlg = false;
    if (!lastId) {
        engine::log("ProgressManager::getHint: %s holds no hint", hints->getFileName().c_str());
        return nullptr;
    }
    return Hint::createWithId(*lastId, hints);
}

bool ProgressManager::isGot(int item) { return ItemManager::getInstance()->getItem(item)->isGet(); }

bool ProgressManager::isUsed(int item) { return ItemManager::getInstance()->getItem(item)->isUse(); }

bool ProgressManager::isHeld(int item) { return isGot(item) && !isUsed(item); }

// Static, so it fetches the instance itself; the first question asked may be what builds the
// condition list.
bool ProgressManager::isComplete(ConditionType condition) {
    return getInstance()->getCondition(condition)->isComplate();
}

bool ProgressManager::isStoryCleared() { return isComplete(ConditionIds::STORY_CLEARED); }

Hint* ProgressManager::changeHint(Hint* hint) {
    if (!hint) return nullptr;
    const int id = hint->getHintId();
    for (const WaiterRule& rule : WAITER_RULES) {
        if (rule.hint != id) continue;
        const std::string& position = rule.restaurant13 ? Restaurant13::WaiterPosition : TableView1::WaiterPosition;
        // True when the comparison comes out as the rule wants. For 3144 with the waiter at
        // "Center", the comparison with "Counter" is false, equals is false, and 3037 replaces the
        // hint. At "Counter" the hint stays.
        if ((position == rule.position) == rule.equals) {
            hint = Hint::createWithId(Vesk::Common::to_string(rule.substitute));
            break;
        }
    }
    if (!itemFullFlg) return hint;
    itemFullFlg = false;

    // With a full bar a hint asking to pick something up cannot be followed: tell which held
    // item to use first. First rule that holds wins.
    int substitute = 0;
    // The order is a priority list, so moving a branch changes which hint wins. With the swim ring
    // and the ice cream both held and no earlier rule true, 3247 is given and 3268 is not reached.
    if (isHeld(ItemIds::EVENING_MONEY) && isUsed(ItemIds::MOP_TIP)) substitute = 3274;
    else if (isComplete(ConditionIds::ICE_CONES_SOLVED) && isHeld(ItemIds::FIRE_EXTINGUISHER)) substitute = 3256;
    else if (isUsed(ItemIds::MOP_TIP) && isHeld(ItemIds::FLAT_SCREWDRIVER) && isComplete(ConditionIds::SHELL_ON_SAND))
        substitute = 3322;
    else if (isComplete(ConditionIds::CYCLIST_FELL) && isHeld(ItemIds::EVENING_DRINK)) substitute = 3276;
    else if (isUsed(ItemIds::MOP_TIP) && isHeld(ItemIds::EVENING_NIPPER)) substitute = 3258;
    else if (isUsed(ItemIds::TOOTHBRUSH_WITH_PASTE) && isHeld(ItemIds::WORM)) substitute = 3316;
    else if (isComplete(ConditionIds::ELEPHANT_NET_CUT) && isHeld(ItemIds::PAINTS)) substitute = 3294;
    else if (isHeld(ItemIds::EVENING_SWIM_RING)) substitute = 3247;
    else if (isComplete(ConditionIds::ICE_CONES_SOLVED) && isHeld(ItemIds::GAS_CYLINDER)) substitute = 3254;
    else if (isHeld(ItemIds::EVENING_BANANA) && isUsed(ItemIds::TUKTUK_KEY)) substitute = 3249;
    else if (isComplete(ConditionIds::ICE_CONES_SOLVED) && isHeld(ItemIds::ICE_DISHER)) substitute = 3266;
    else if (isGot(ItemIds::ICE_CONE) && isHeld(ItemIds::ICE_DISHER_WITH_ICE)) substitute = 3267;
    else if (isHeld(ItemIds::ICE_CREAM)) substitute = 3268;
    else if (isComplete(ConditionIds::ICE_CONES_SOLVED) && isHeld(ItemIds::FLOWER)) substitute = 3263;
    else if (isHeld(ItemIds::EVENING_PHONE_BOX_KEY)) substitute = 3270;
    else if (isUsed(ItemIds::EVENING_PHONE_BOX_KEY) && isHeld(ItemIds::EVENING_SCISSORS)) substitute = 3297;
    else if (isGot(ItemIds::CARDBOARD_BOX) && isGot(ItemIds::EVENING_CUTTER) && isUsed(ItemIds::EVENING_CUTTER))
        substitute = 3302;
    else if (isGot(ItemIds::SHARPENER) && isHeld(ItemIds::PENCIL_BROKEN)) substitute = 3290;
    else if (isHeld(ItemIds::BANANA_PEEL) && isUsed(ItemIds::TUKTUK_KEY)) substitute = 3251;
    else if (isGot(ItemIds::EVENING_KNIFE) && !isComplete(ConditionIds::ELEPHANT_NET_CUT) && isUsed(ItemIds::MOP_TIP))
        substitute = 3261;
    else if (isGot(ItemIds::EVENING_KNIFE) && !isComplete(ConditionIds::EVENING_HAMMOCK_CUT) &&
             isUsed(ItemIds::MOP_TIP))
        substitute = 3237;
    else if (isHeld(ItemIds::EVENING_EMPTY_PAPER) && isComplete(ConditionIds::ICE_CONES_SOLVED)) substitute = 3287;
    else if (isHeld(ItemIds::PENCIL) && isGot(ItemIds::EVENING_MUSIC_NOTE)) substitute = 3291;
    else if (isHeld(ItemIds::EVENING_MUSIC_NOTE) && isUsed(ItemIds::PENCIL)) substitute = 3292;
    else if (isGot(ItemIds::EVENING_BOND) && isGot(ItemIds::BRUSH_BROKEN) &&
             isComplete(ConditionIds::ELEPHANT_NET_CUT) && !isComplete(ConditionIds::TRUNK_GLUED))
        substitute = 3285;
    else if (isGot(ItemIds::EVENING_BOND) && isHeld(ItemIds::BRUSH_BROKEN) &&
             isComplete(ConditionIds::ELEPHANT_NET_CUT))
        substitute = 3286;
    else if (!isGot(ItemIds::EVENING_FORK) && isGot(ItemIds::FORK_BROKEN) && isGot(ItemIds::EVENING_BOND))
        substitute = 3324;
    else if (isHeld(ItemIds::EVENING_FORK) && isComplete(ConditionIds::CYCLIST_FELL)) substitute = 3325;
    else if (!isComplete(ConditionIds::PARASOL_FLOAT_BURST) && isGot(ItemIds::PORCUPINEFISH_BIG)) substitute = 3308;
    if (substitute == 0) return hint;
    return Hint::createWithId(Vesk::Common::to_string(substitute));
}

void ProgressManager::provideIncentive() {
    auto& hooks = DataHooks::getInstance();
    if (!hooks.inPlayScene("ProgressManager::provideIncentive")) return;
    // When the layer gives its own hint, the call ends here and no table hint is marked or saved.
    if (DataHooks::installed(hooks.giveLayerHint, "ProgressManager::provideIncentive (layer hint)") &&
        hooks.giveLayerHint())
        return;
    // Checked before a hint is chosen, so none is marked as given when there is no view to show
    // it.
    if (!DataHooks::installed(hooks.showHintView, "ProgressManager::provideIncentive (hint view)")) return;
    Hint* hint = getHint();
    if (!hint) {
        engine::log("ProgressManager::provideIncentive: no hint to give");
        return;
    }
    // Marks the hint as given; the save at the end makes that last. Hints that list this one as a
    // condition are passed from then on.
    hint->releaseHint();
    hooks.showHintView(hint);
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::resetAllData() {
    auto& hooks = DataHooks::getInstance();
    if (DataHooks::installed(hooks.clearMiniGameChoice, "ProgressManager::resetAllData (mini-game choice)"))
        hooks.clearMiniGameChoice();
    if (DataHooks::installed(hooks.setConcentPlace, "ProgressManager::resetAllData (concent place)"))
        hooks.setConcentPlace("");
    // These places and counters live in static members, not in the tables, so saveAll does not
    // cover them and each is set back by hand.
    CounterJuiceInput::currentBarList = CounterJuiceInput::DEFAULT_BAR_LIST;
    CounterJuice21::currentBarList = CounterJuice21::DEFAULT_BAR_LIST;
    Camera14::Pose = 0;
    // changeHint reads both places. After this reset hint 3040 gives way to 3039, since the night
    // town's waiter is not at "Center", while 3138 stands.
    TableView1::WaiterPosition = "Over";
    Restaurant13::WaiterPosition = "Center";
    BlueBoxMeter24::count = 0;

    CsvManager* registry = CsvManager::getInstance();
    CsvData* dango = registry->getCsvData("DangoPuzzle.csv");
    // Ids are the texts "1" to "300", a fixed range rather than the table's own id list.
    for (int n = 1; n <= 300; ++n) {
        std::string id = Vesk::Common::to_string(n);
        dango->setValue(id, "clear", "0");
        dango->setValue(id, "hint", "0");
    }

    auto& store = engine::UserDefault::getInstance();
    // Keys "TowerOfHanoi1" to "TowerOfHanoi4".
    for (int group = 1; group <= 4; ++group) store.setBoolForKey("TowerOfHanoi" + Vesk::Common::to_string(group), false);
    // These two restart at 1, not at 0.
    store.setIntegerForKey("YadokariWalk", 1);
    store.setIntegerForKey("DrawObjGame", 1);
    ClockView10::BatteryList = {false, false};
    // Writes the settings store only. The tables are separate and are written by saveAll at the
    // end.
    store.flush();

    std::string key = SentenceManager::getInstance()->getKey();
    // Only the current language's hint table is reset. Without a key that step is skipped, and
    // items and conditions are still cleared.
    if (key.empty()) {
        engine::log("ProgressManager::resetAllData: no language key; no hint table reset");
    } else {
        CsvData* hints = registry->getCsvData(Hint::tableName(key));
        for (const std::string& id : hints->getValues(CsvConstants::Keys::ID))
            hints->setValue(id, CsvConstants::Keys::Hint::IS_OPEN, "0");
    }
    CsvData* items = registry->getCsvData(CsvConstants::FileName::ITEM);
    for (const std::string& id : items->getValues(CsvConstants::Keys::ID)) {
        items->setValue(id, CsvConstants::Keys::Item::IS_GET, "0");
        items->setValue(id, CsvConstants::Keys::Item::IS_USE, "0");
    }
    CsvData* conditionTable = registry->getCsvData(CsvConstants::FileName::CONDITION);
    for (const std::string& id : conditionTable->getValues(CsvConstants::Keys::ID))
        conditionTable->setValue(id, CsvConstants::Keys::Condition::IS_COMPLATE, "0");
    registry->saveAll();
}

// Clears the bonus items, the evening items and the evening conditions, plus the few conditions
// reset by name. Other items and conditions, and the hint tables, keep their state.
void ProgressManager::resetGingerBread() {
    auto& hooks = DataHooks::getInstance();
    if (DataHooks::installed(hooks.setConcentPlace, "ProgressManager::resetGingerBread (concent place)"))
        hooks.setConcentPlace("");
    getCondition(ConditionIds::HOW_TO_MOVE_SHOWN)->reset();

    CsvManager* registry = CsvManager::getInstance();
    CsvData* items = registry->getCsvData(CsvConstants::FileName::ITEM);
    const std::vector<std::string> itemIds = items->getValues(CsvConstants::Keys::ID);
    auto clearItem = [items](const std::string& id) {
        items->setValue(id, CsvConstants::Keys::Item::IS_GET, "0");
        items->setValue(id, CsvConstants::Keys::Item::IS_USE, "0");
    };
    for (const std::string& id : itemIds)
        if (Vesk::Common::stoi(id) >= ItemIds::Range::FIRST_BONUS) clearItem(id);
    for (const std::string& id : itemIds) {
        int n = Vesk::Common::stoi(id);
        // Both ends belong to the range.
        if (n >= ItemIds::Range::FIRST_EVENING && n <= ItemIds::Range::LAST_EVENING) clearItem(id);
    }
    CsvData* conditionTable = registry->getCsvData(CsvConstants::FileName::CONDITION);
    // No upper bound: every condition from the first evening one onwards is cleared.
    for (const std::string& id : conditionTable->getValues(CsvConstants::Keys::ID))
        if (Vesk::Common::stoi(id) >= ConditionIds::Range::FIRST_EVENING)
            conditionTable->setValue(id, CsvConstants::Keys::Condition::IS_COMPLATE, "0");
    getCondition(ConditionIds::MASSAGE_DONE)->reset();
    getCondition(ConditionIds::MASSAGE_FIGURE_GONE)->reset();
    registry->saveAll();
}
