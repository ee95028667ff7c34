/*
 * Keeps one entry per target, listed in a vector that sets the stepping order and indexed by a map
 * for lookup. Removing an action happens in stages, so that loops over the lists stay valid:
 * removeSlot() nulls the slot, compact() closes the gaps and lets go of a target with no actions
 * left, and purge() deletes the entries without a target. While _updating is set, the last two
 * wait until the outermost update() has finished its loop.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Must come before purge(), which deletes only entries whose target has been cleared.
    removeAllActions();
    purge();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: addAction without an action or target ignored");
        return;
    }
    // The original target is set at the start and cleared by stop(), so a finished action can be
    // run again.
    if (action->getOriginalTarget()) {
        log("ActionManager: an action can run on one node at a time; ignored");
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        entry = new Entry;
        entry->target = target;
        // The paused argument counts only for a new entry; a target that already has one keeps its
        // state.
        entry->paused = paused;
        target->retainRef();
        _entries.push_back(entry);
        _byTarget[target] = entry;
    }
    action->retainRef();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Entry* entry, size_t index) {
    Action* action = entry->actions[index];
    if (!action) return;
    // The slot is emptied before stop() and the release, so a nested removal of the same action
    // finds null and returns.
    entry->actions[index] = nullptr;
    entry->holes = true;
    action->stop();
    action->releaseRef();
    if (!_updating) compact(entry);  // the emptied entry itself goes at the next update
}

void ActionManager::compact(Entry* entry) {
    if (entry->holes) {
        entry->actions.erase(std::remove(entry->actions.begin(), entry->actions.end(), nullptr),
                             entry->actions.end());
        entry->holes = false;
    }
    // An entry that has already let go of its target is skipped, so the target is released once.
    if (entry->actions.empty() && entry->target) {
        _byTarget.erase(entry->target);
        Node* target = entry->target;
        // Map and entry forget the target before the release, which may destroy the node; a call
        // back into the manager from its destructor then cannot find this dying entry.
        entry->target = nullptr;
        _needsPurge = true;
        target->releaseRef();
    }
}

void ActionManager::purge() {
    if (!_needsPurge) return;
    _needsPurge = false;
    // Entries that stay keep their relative order, and with it the stepping order of their
    // targets.
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](Entry* entry) {
                                      if (entry->target) return false;
                                      delete entry;
                                      return true;
                                  }),
                   _entries.end());
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] == action) {
            removeSlot(entry, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeSlot(entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Holds the node until the entry's bookkeeping is done, as compact() may drop the manager's
    // own reference.
    target->retainRef();
    bool updating = _updating;
    // Compacting inside the loop would shift the slots: with A, B, C, removing index 0 leaves B,
    // C, and index 1 then removes C and misses B.
    _updating = true;  // compact once, at the end
    for (size_t i = 0; i < entry->actions.size(); ++i) removeSlot(entry, i);
    // Restored rather than cleared, because this may run from a callback inside update().
    _updating = updating;
    if (!_updating) compact(entry);
    target->releaseRef();
}

void ActionManager::removeAllActions() {
    // Collected first, as stopping an action may run code that adds to _entries.
    std::vector<Node*> targets;
    for (Entry* entry : _entries) {
        if (entry->target) targets.push_back(entry->target);
    }
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    // Slots nulled during the current frame are not counted.
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](Action* action) { return action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    // Without an entry the pause is not remembered; a later addAction() takes its own paused
    // argument.
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    // A nested call, made from an action's step, leaves purging and compacting to the outermost
    // one.
    bool outer = !_updating;
    if (outer) purge();
    _updating = true;
    // Entries and actions added during the loop sit past the sizes taken here.
    for (size_t e = 0, entryCount = _entries.size(); e < entryCount; ++e) {
        Entry* entry = _entries[e];
        // The entry keeps its target alive: entries are only emptied after the loop.
        if (!entry->target || entry->paused) continue;
        for (size_t i = 0, count = entry->actions.size(); i < count; ++i) {
            Action* action = entry->actions[i];
            if (!action) continue;
            // Keeps the action valid for the checks below even if its own callback removes it.
            action->retainRef();
            action->step(dt);
            // The callback may have removed it (or everything on the node) already.
            if (entry->actions[i] == action && action->isDone()) removeSlot(entry, i);
            action->releaseRef();
            // A callback that pauses its node also holds back the node's remaining actions in this
            // frame.
            if (entry->paused) break;
        }
    }
    if (outer) {
        // Cleared before compacting, so removals made by a node's destructor compact their entries
        // at once.
        _updating = false;
        // By index: a node released here may start actions from its destructor.
        for (size_t e = 0; e < _entries.size(); ++e) {
            Entry* entry = _entries[e];
            if (entry->target && (entry->holes || entry->actions.empty())) compact(entry);
        }
        purge();
    }
}

}  // namespace engine
