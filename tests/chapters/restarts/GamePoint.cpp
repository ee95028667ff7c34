/*
 * Takes a snapshot of the running game by asking the scene manager for its main layer and walking
 * the play scene's layers, item bar and open item close-up. Snapshots are then compared by screen
 * or by stack, turned into keys that identify what the player acts on, or described as text. The
 * skeleton functions look at the live node tree rather than at a stored snapshot, so they must be
 * called at the same moment as the capture they belong to.
 */
#include "GamePoint.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "HostState.h"
#include "support/PlayWalk.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/night_town/CallBellLayer.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/TutorialRoom.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/core/Director.h"
#include "framework/GameLayer.h"
#include "framework/GameScene.h"
#include "framework/RoomLayer.h"
#include "framework/SceneManager.h"
#include "ui/ItemListLayer.h"
#include "ui/ItemViewLayer.h"

namespace restarts {

namespace {

// Gives the readable name of the node's dynamic type, or the raw type name when demangling fails.
// The demangler allocates its result with malloc, hence the free in the deleter.
std::string classOf(const engine::Node& node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(node).name();
}

// A chapter's room, or the tutorial's.
bool isRoom(ObjectLayer* layer) { return dynamic_cast<RoomLayer*>(layer) || dynamic_cast<TutorialRoom*>(layer); }

}  // namespace

// The result points to one static record that a later call overwrites, so copy what has to outlast
// it. Its wall, bell and pushedBy are not filled in from the game; use capture for the wall and
// the bell.
const GamePoint::Layer* GamePoint::topLayer() {
    static Layer top;
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    ObjectLayer* layer = game ? game->getCurrentObjectLayer() : nullptr;
    if (!layer) return nullptr;
    // The name and the casts are worked out only when the top layer's address changes, which keeps
    // a call on every waited frame cheap.
    if (top.layer != layer)
        top = {classOf(*layer), layer, 0, isRoom(layer), false, dynamic_cast<GameLayer*>(layer) != nullptr, NONE};
    return &top;
}

GamePoint GamePoint::capture(bool withProgress) {
    GamePoint point;
    point.scene = host::HostState::sceneName();
    point.nightWaiter = TableView1::WaiterPosition;
    point.dayWaiter = Restaurant13::WaiterPosition;
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    // During a transition the stack and the bar are still recorded below, but play stays false and
    // the progress sets stay empty.
    point.play = !engine::Director::getInstance()->isInTransition();
    if (!game) {
        // The title and the clear scene read progress too (the splash reads none yet).
        const int type = SceneManager::getInstance()->getSceneType();
        // Outside the play scene the sets can be filled although play ends up false, so a reader
        // of the sets must not take play as the sign that they were read. The hint stays 0 here.
        if (point.play && withProgress && type != SceneManager::SPLASH && SceneManager::getInstance()->getMainLayer()) {
            for (int id : host::HostState::itemsHeld()) point.got.insert(id);
            for (int id : host::HostState::itemsUsed()) {
                point.got.insert(id);
                point.used.insert(id);
            }
            for (int id : host::HostState::conditionsDone()) point.conditions.insert(id);
        }
        point.play = false;
        return point;
    }
    // Bottom layer first, so the back of the stack is the one on top. The pushing command is
    // unknown at this point and is filled in later by ReferenceRun::trackPushes.
    for (ObjectLayer* layer : game->getObjectLayers())
        point.stack.push_back(
            {classOf(*layer), layer, layer->getCurrentDirection(), isRoom(layer),
                               dynamic_cast<CallBellLayer*>(layer) != nullptr, dynamic_cast<GameLayer*>(layer) != nullptr,
                               NONE});
    if (ItemListLayer* bar = game->getItemListLayer()) {
        const int current = bar->getCurrentItemType();
        // Type 0 means no current item. The current item counts as selected only when it has a
        // slot and the bar marks that slot as selected.
        const int slot = current ? bar->slotOf(current) : -1;
        point.selected = slot >= 0 && bar->isSelected(slot) ? current : 0;
        if (ItemViewLayer* view = bar->getOpenItemViewLayer()) point.viewed = view->getItemType();
    }
    if (!point.play || !withProgress) return point;
    for (int id : host::HostState::itemsHeld()) point.got.insert(id);
    for (int id : host::HostState::itemsUsed()) {
        // A used item is entered as got too, so got covers used even when the item is no longer
        // held.
        point.got.insert(id);
        point.used.insert(id);
    }
    for (int id : host::HostState::conditionsDone()) point.conditions.insert(id);
    point.hint = host::HostState::currentHintId();
    return point;
}

// Compares only whether a close-up is open: items 1006 and 1007 match each other, while 1006 and 0
// do not.
bool GamePoint::sameScreen(const GamePoint& other) const {
    return scene == other.scene && (viewed != 0) == (other.viewed != 0) && sameStack(other);
}

bool GamePoint::sameStack(const GamePoint& other) const {
    if (stack.size() != other.stack.size()) return false;
    // The wall matters for rooms only; two close-ups of one class match whatever direction they
    // report.
    for (size_t i = 0; i < stack.size(); ++i)
        if (stack[i].name != other.stack[i].name || (stack[i].room && stack[i].wall != other.stack[i].wall)) return false;
    return true;
}

// A room facing wall 3 under a close-up, with item 1022 selected, reads as "scene: Room(3)
// CloseUp, item 1022 selected".
std::string GamePoint::describeScreen() const {
    std::string out = scene + ":";
    for (const Layer& layer : stack) out += " " + layer.name + (layer.room ? "(" + std::to_string(layer.wall) + ")" : "");
    if (selected) out += ", item " + std::to_string(selected) + " selected";
    if (viewed) out += ", item " + std::to_string(viewed) + "'s close-up open";
    return out;
}

namespace {

// Each named node: whether it shows (visible, not faded out) and its scale to a tenth (a drawer
// pulled out by scaling it).
void addSkeleton(const engine::Node* node, const std::string& path, bool shown, std::string& out) {
    // An unnamed child writes no line and adds nothing to the path, but its own visibility still
    // passes down to its children. Once a parent is hidden or fully transparent, everything below
    // it is listed as hidden.
    for (const engine::Node* child : node->getChildren()) {
        const bool childShown = shown && child->isVisible() && child->getOpacity() > 0;
        const std::string childPath = child->getName().empty() ? path : path + "/" + child->getName();
        if (!child->getName().empty()) {
            char scale[48];
            std::snprintf(scale, sizeof scale, " %.1f %.1f", child->getScaleX(), child->getScaleY());
            out += childPath + (childShown ? " shown" : " hidden") + scale + "\n";
        }
        addSkeleton(child, childPath, childShown, out);
    }
}

}  // namespace

namespace {

// The top node gets no line itself; its visibility is the starting state for its children. A null
// top gives an empty string.
std::string skeletonOf(const engine::Node* top) {
    std::string out;
    if (top) addSkeleton(top, "", top->isVisible(), out);
    // As a set: the order of a layer's children is not what the player sees.
    std::vector<std::string> lines = playwalk::split(out, '\n');
    // Duplicate lines are kept, so two nodes with the same path still count as two.
    std::sort(lines.begin(), lines.end());
    out.clear();
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

}  // namespace

std::string GamePoint::skeletonOfLayer() {
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    return game ? skeletonOf(game->getCurrentObjectLayer()) : "";
}

// Empty when the play scene is not the main layer, when it has no bar, or when no item close-up is
// open.
std::string GamePoint::skeletonOfView() {
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    ItemListLayer* bar = game ? game->getItemListLayer() : nullptr;
    return bar && bar->getOpenItemViewLayer() ? skeletonOf(bar->getOpenItemViewLayer()) : "";
}

// An open close-up takes precedence: with item 1022 viewed the key is "item 1022", whatever layer
// lies beneath.
std::string GamePoint::topKey() const { return viewed ? "item " + std::to_string(viewed) : layerKey(); }

// The address tells two instances of one class apart, so a closed and reopened close-up normally
// gets a new key. Such keys mean nothing outside the process that made them.
std::string GamePoint::layerKey() const {
    if (stack.empty()) return "";
    return stack.back().name + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(stack.back().layer));
}

bool GamePoint::roomOnTop() const {
    return play && stack.size() == 1 && stack.front().room && viewed == 0;
}

// Ids from 2000 up are conditions, for which the key is ignored: 2095 asks for completion. Below
// that they are items, so 1022 with "isUse" asks whether it was used, and with another key whether
// it was got.
bool GamePoint::holds(int id, const std::string& key) {
    if (id >= 2000) return ProgressManager::getInstance()->getCondition(id)->isComplate();
    Item* item = ItemManager::getInstance()->getItem(id);
    return key == "isUse" ? item->isUse() : item->isGet();
}

}  // namespace restarts
