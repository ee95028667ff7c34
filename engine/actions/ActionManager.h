#pragma once
// Runs the actions of every node. Stepped first in each scheduler tick.
//
// Actions of a target step in the order they were added; targets in the order they got their
// first action. Actions added during a tick are first stepped on the next tick. Removing actions
// (and nodes) from inside an action's callback is safe: a removed action is not stepped again,
// and the manager keeps each target and action alive while it steps them.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on the target at once (startWithTarget). An action runs on one target.
    void addAction(Action* action, Node* target, bool paused);

    void removeAction(Action* action);
    // Removes the first running action of the target with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // One frame: steps every action of every target that is not paused.
    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;  // retained while it has actions
        std::vector<Action*> actions;  // retained; null slots are removed actions
        bool paused = false;
        bool holes = false;
    };

    Entry* find(const Node* target) const;
    void removeSlot(Entry* entry, size_t index);
    void compact(Entry* entry);
    void purge();

    std::vector<Entry*> _entries;
    std::unordered_map<const Node*, Entry*> _byTarget;
    bool _updating = false;
    bool _needsPurge = false;
};

}  // namespace engine
