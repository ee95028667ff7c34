/*
 * Follows a script as it runs and records a game point before each command, plus one after the
 * last. Alongside, it watches the data folder and notes a kill point whenever the progress on disk
 * changes after a player action. The before hook closes the kill points gathered so far by giving
 * them the command to resume at, waitFrame looks for saves made while time passes, and after
 * catches those made by the action itself. The hooks share the last action, the frame count and
 * the current disk index, so they must run in script order.
 */
#include "ReferenceRun.h"

#include <algorithm>
#include <utility>

namespace restarts {

using host::ScriptCommand;

// Waiting and inspecting commands are listed by name; a kind not listed here counts as an action.
bool isPlayerAction(const ScriptCommand& command) {
    switch (command.kind) {
        case ScriptCommand::Kind::WAIT:
        case ScriptCommand::Kind::FRAMES:
        case ScriptCommand::Kind::EXPECT:
        case ScriptCommand::Kind::STATE:
        case ScriptCommand::Kind::DUMP: return false;
        default: return true;
    }
}

ReferenceRun::ReferenceRun(std::string folder, const std::vector<ScriptCommand>& commands)
    : folder(std::move(folder)), commands(commands) {}

// Returns the index of the folder's current progress among the distinct states. An unchanged
// signature avoids the read. After a change, progress seen before gives its old index, so the
// index can also go back down.
size_t ReferenceRun::lookAtDisk() {
    std::string signature = DiskState::signature(folder);
    if (signature == lastSignature && currentDisk != GamePoint::NONE) return currentDisk;
    // Taken before the read, so a save that lands in between shows up as a new signature at the
    // next look.
    lastSignature = std::move(signature);
    DiskState state = DiskState::read(folder);
    const size_t key = state.progressKey();
    const auto known = stateByKey.find(key);
    if (known != stateByKey.end()) return currentDisk = known->second;
    states.push_back(std::move(state));
    stateByKey[key] = states.size() - 1;
    return currentDisk = states.size() - 1;
}

void ReferenceRun::killPointHere(bool milestone) {
    // Kill points from openKills on have no resume command yet. If the newest of them already has
    // this disk state, it is marked instead of adding a second one.
    if (milestone && kills.size() > openKills && kills.back().disk == currentDisk) {
        kills.back().milestone = true;
        return;
    }
    kills.push_back({action, framesSinceAction, GamePoint::NONE, currentDisk, milestone});
    lastKillDisk = currentDisk;
}

// Finds the first action of the run of actions made on the same top with the same progress on
// disk. If actions 3, 5 and 7 share both and the kill came after 7, the result is 3. A disk change
// ends the walk even at a wait, while the top is compared at actions only.
size_t ReferenceRun::stepStart(const KillPoint& kill) const {
    const size_t action = kill.action;
    size_t start = action;
    for (size_t i = action; i-- > 0;) {
        if (points[i].disk != points[action].disk) break;
        if (!isPlayerAction(commands[i])) continue;
        if (points[i].topKey() != points[action].topKey()) break;
        start = i;
    }
    return start;
}

void ReferenceRun::trackPushes(GamePoint& point) {
    size_t kept = 0;
    // Layers that match from the bottom up keep their pushing command; from the first mismatch on,
    // all are credited to the last action. With A, B before and A, C now, A keeps its command and
    // C gets the current one.
    while (kept < point.stack.size() && kept < tracked.size() && tracked[kept].layer == point.stack[kept].layer &&
           tracked[kept].name == point.stack[kept].name) {
        point.stack[kept].pushedBy = tracked[kept].pushedBy;
        ++kept;
    }
    for (size_t i = kept; i < point.stack.size(); ++i) point.stack[i].pushedBy = action;
    tracked = point.stack;
}

host::ScriptHook::Next ReferenceRun::before(const ScriptCommand& command, size_t index) {
    const size_t disk = lookAtDisk();
    if (isPlayerAction(command)) {
        // The first player action after a kill point is where the script would resume.
        for (size_t k = openKills; k < kills.size(); ++k) kills[k].resume = index;
        openKills = kills.size();
    }
    GamePoint point = GamePoint::capture();
    if (isPlayerAction(command)) {
        point.layerSkeleton = GamePoint::skeletonOfLayer();
        point.viewSkeleton = GamePoint::skeletonOfView();
    }
    point.disk = disk;
    trackPushes(point);
    const bool milestone = command.kind == ScriptCommand::Kind::STATE && point.roomOnTop();
    points.push_back(std::move(point));
    lastAction.push_back(action);
    // A milestone needs a finished action, since a kill point is placed relative to one.
    if (milestone && action != GamePoint::NONE) killPointHere(true);
    return Next::RUN;
}

void ReferenceRun::waitFrame(const ScriptCommand&, size_t index, unsigned) {
    if (action == GamePoint::NONE) return;
    // A layer is noted when it comes to the top, and its name only once per command.
    if (const GamePoint::Layer* top = GamePoint::topLayer(); top && top->layer != lastTop) {
        lastTop = top->layer;
        std::vector<std::string>& seen = onTopDuring[index];
        if (std::find(seen.begin(), seen.end(), top->name) == seen.end()) seen.push_back(top->name);
    }
    ++framesSinceAction;
    // Compared with the last kill's state, so one save yields one kill point and not one on each
    // later frame.
    if (lookAtDisk() != lastKillDisk) killPointHere(false);
}

void ReferenceRun::after(const ScriptCommand& command, size_t index, bool) {
    if (isPlayerAction(command)) {
        action = index;
        framesSinceAction = 0;
        // Starts from the disk as it was before this command, so a save the command made itself
        // becomes a kill point at frame 0.
        lastKillDisk = points[index].disk;
        if (lookAtDisk() != lastKillDisk) killPointHere(false);
    }
    if (index + 1 == commands.size()) {
        // No action follows the last command, so the remaining kill points resume at the end of
        // the script.
        for (size_t k = openKills; k < kills.size(); ++k) kills[k].resume = commands.size();
        openKills = kills.size();
        GamePoint end = GamePoint::capture();
        end.layerSkeleton = GamePoint::skeletonOfLayer();
        end.viewSkeleton = GamePoint::skeletonOfView();
        end.disk = lookAtDisk();
        trackPushes(end);
        points.push_back(std::move(end));
        lastAction.push_back(action);
    }
}

}  // namespace restarts
