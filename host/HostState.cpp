/*
 * Reads the game's managers and turns what they hold into a short text report. The item and
 * condition lists take their ids from the CSV tables and ask the managers about each id, so they
 * come out in table order. describe joins the parts, with ranges shortening the lists. The
 * managers and their tables have to be loaded before the lists are asked for.
 */
#include "HostState.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "data/Condition.h"
#include "data/CsvConstants.h"
#include "data/CsvManager.h"
#include "data/Item.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/core/Director.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

namespace host {

namespace {

std::string classOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

std::vector<int> tableIds(const char* table) {
    std::vector<int> ids;
    for (const std::string& id : CsvManager::getInstance()->getCsvData(table)->getValues(CsvConstants::Keys::ID)) {
        char* end = nullptr;
        const long n = std::strtol(id.c_str(), &end, 10);
        // Only ids that are whole numbers count: "12a" stops at the 'a' and is skipped. The empty
        // text needs its own test, since strtol leaves `end` on its terminator too.
        if (!id.empty() && *end == '\0') ids.push_back(static_cast<int>(n));
    }
    return ids;
}

}  // namespace

std::string HostState::sceneName() {
    static const char* const names[] = {"title", "play", "clear", "credit", "splash", "bonus"};
    const int type = SceneManager::getInstance()->getSceneType();
    // The names are indexed by scene type, so their order has to follow its values, and the bound
    // 6 has to change with the array. A type of 7 would read "scene type 7".
    std::string name = type >= 0 && type < 6 ? names[type] : "scene type " + std::to_string(type);
    if (engine::Director::getInstance()->isInTransition()) name += " (in a transition)";
    return name;
}

std::string HostState::topLayerClass() {
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    if (!main) return "none";
    if (auto* game = dynamic_cast<GameScene*>(main)) {
        ObjectLayer* top = game->getCurrentObjectLayer();
        return top ? classOf(*top) : "none";
    }
    return classOf(*main);
}

std::vector<int> HostState::itemsHeld() {
    std::vector<int> held;
    for (int id : tableIds(CsvConstants::FileName::ITEM)) {
        Item* item = ItemManager::getInstance()->getItem(id);
        // An item that has been used leaves this list; itemsUsed looks at the use flag alone.
        if (item->isGet() && !item->isUse()) held.push_back(id);
    }
    return held;
}

std::vector<int> HostState::itemsUsed() {
    std::vector<int> used;
    for (int id : tableIds(CsvConstants::FileName::ITEM))
        if (ItemManager::getInstance()->getItem(id)->isUse()) used.push_back(id);
    return used;
}

std::vector<int> HostState::conditionsDone() {
    std::vector<int> done;
    for (int id : tableIds(CsvConstants::FileName::CONDITION))
        if (ProgressManager::getInstance()->getCondition(id)->isComplate()) done.push_back(id);
    return done;
}

int HostState::currentHintId() {
    // The choice reads the bar, which only the play scene has (asked elsewhere, it logs so); without
    // a language key there is no hint table to choose from.
    if (!dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer())) return 0;
    if (SentenceManager::getInstance()->getKey().empty()) return 0;
    Hint* hint = ProgressManager::getInstance()->getHint();
    return hint ? hint->getHintId() : 0;
}

// Only neighbours are compared, and nothing is sorted: 1, 2, 3, 5, 7, 8 gives "1-3 5 7-8", while
// 3, 2, 1 stays "3 2 1" and a repeated id is written twice.
std::string HostState::ranges(const std::vector<int>& ids) {
    if (ids.empty()) return "none";
    std::ostringstream out;
    for (size_t i = 0; i < ids.size();) {
        size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
        if (i > 0) out << ' ';
        out << ids[i];
        if (j > i) out << '-' << ids[j];
        i = j + 1;
    }
    return out.str();
}

std::string HostState::describe() {
    std::ostringstream out;
    const int hint = currentHintId();
    out << "--- state\n"
        << "scene: " << sceneName() << "\n"
        << "top layer: " << topLayerClass() << "\n"
        << "items held: " << ranges(itemsHeld()) << "\n"
        << "items used: " << ranges(itemsUsed()) << "\n"
        << "conditions done: " << ranges(conditionsDone()) << "\n"
        << "hint: " << (hint ? std::to_string(hint) : "none") << "\n";
    return out.str();
}

}  // namespace host
