#pragma once
// A play script's run watched command by command: where the game stands before each command
// (GamePoint, with the command that pushed each layer), the distinct states of the data folder,
// and the kill points: every state the disk passes through in the script's own waits after a
// player's action (input is blocked then, as the sequence the action started runs), each with the
// command at which the player acts next. A `state` line with the room on top is a kill point too.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "DiskState.h"
#include "GamePoint.h"
#include "PlayScript.h"
#include "ScriptHook.h"

namespace restarts {

// The wait commands, `expect`, `state` and `dump` take no action of the player's.
bool isPlayerAction(const host::ScriptCommand& command);

struct KillPoint {
    // The action whose sequence was running, and the frames since it.
    size_t action = GamePoint::NONE;
    unsigned frames = 0;
    // The command the player acts at next: where a restart resumes.
    size_t resume = GamePoint::NONE;
    size_t disk = GamePoint::NONE;
    // A `state` line with the room on top.
    bool milestone = false;
};

class ReferenceRun : public host::ScriptHook {
public:
    ReferenceRun(std::string folder, const std::vector<host::ScriptCommand>& commands);

    Next before(const host::ScriptCommand& command, size_t index) override;
    void waitFrame(const host::ScriptCommand& command, size_t index, unsigned frame) override;
    void after(const host::ScriptCommand& command, size_t index, bool ran) override;

    // Before each command, and one more at the end.
    std::vector<GamePoint> points;
    std::vector<KillPoint> kills;
    // The distinct disk states, by the index the points and kills hold.
    std::vector<DiskState> states;
    // The last player action before each command (NONE before the first).
    std::vector<size_t> lastAction;
    // The layers that came on top during each wait command (a close-up a sequence pushes and pops
    // between two commands), by command.
    std::map<size_t, std::vector<std::string>> onTopDuring;

    // Where the player starts the kill's action again: the first of the actions right before it
    // taken on the same top with the same progress on disk (a level's stroke before its ball, a
    // lock's first digit).
    size_t stepStart(const KillPoint& kill) const;

private:
    // The disk read again when its signature changed; its state's index.
    size_t lookAtDisk();
    void killPointHere(bool milestone);
    // The stack's new layers credited to the last action.
    void trackPushes(GamePoint& point);

    std::string folder;
    const std::vector<host::ScriptCommand>& commands;
    std::string lastSignature;
    size_t currentDisk = GamePoint::NONE;
    std::map<size_t, size_t> stateByKey;
    std::vector<GamePoint::Layer> tracked;
    const void* lastTop = nullptr;
    size_t action = GamePoint::NONE;
    unsigned framesSinceAction = 0;
    // The disk state of the last kill point of the running sequence.
    size_t lastKillDisk = GamePoint::NONE;
    size_t openKills = 0;
};

}  // namespace restarts
