#pragma once
// The rest of a play script after a restart, watched command by command. Before its first command
// the player comes back to where the script stood: the title's taps that led into the play scene,
// each room turned to its wall through the footer arrows, and the spots that pushed each layer on
// the stack tapped again (each followed by the script's own wait after it; another spot that led
// there when that one leads elsewhere now); a close-up that shows otherwise than it showed then
// gets the player's own taps on it again (a drawer that shut when it was left, a lock's
// half-entered digits); the item close-up is opened again. What a new process forgets and a
// player redoes, when `redoForgotten` is set: the waiters' places, each restored by the player's
// last call of that waiter (his bell rung again) once the way to his bell is open. Where the start
// finishes the interrupted step by itself (`through`), the player first goes on into the play scene
// the app ended on and waits until a screen takes taps again, which must be the one the script
// stood on (the clear scene after the story's ending).
//
// Along the rest the player acts as a player does: waits while the screen takes no taps (a place
// finishing a step from what is saved), goes back to where the script stood when such a place
// closed something meanwhile, taps away what shows only once (the how-to pages, a mini-game's
// tutorial pages), turns the effector game's tiles upright on the board this start drew, and does
// not ring a bell for a waiter who already stands there. The run may end early at a later restart
// point whose disk, screen and waiters equal the reference run's there: from that point on, that
// restart's own run covers the rest.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "GamePoint.h"
#include "support/PlayWalk.h"
#include "ReferenceRun.h"
#include "ScriptHook.h"

namespace restarts {

class ResumedRun : public host::ScriptHook {
public:
    struct Plan {
        size_t resume = 0;
        bool redoForgotten = true;
        // Restart points (command index, disk state) the run may stop at.
        const std::map<size_t, size_t>* stopPoints = nullptr;
        // Stop as soon as the step of the hint after the restart is done (following the hint).
        bool stopAtHintStep = false;
        // The chapter's restaurant: the night town's (else the day town's), whose waiter a
        // stand-in hint names.
        bool nightRestaurant = true;
        // Close-ups the interrupted step's sequence opened by itself (a door that opens once
        // unlocked): the player goes to each first, where it finishes the step from what is saved.
        std::vector<std::string> visits;
        // End the run as soon as the player is back where the script stood.
        bool stopAfterResume = false;
        // The command whose sequence the app ended inside, when the start finishes its step by
        // itself: the player goes on into that command's play scene from the title and waits while
        // the game plays the rest of the sequence (input blocked, on to the clear scene, say) until
        // a screen takes taps again, which must be the resume's; NONE to go straight there.
        size_t through = GamePoint::NONE;
    };

    ResumedRun(const ReferenceRun& reference, const std::vector<host::ScriptCommand>& commands,
               const std::vector<std::string>& lines, std::string folder, Plan plan);

    Next before(const host::ScriptCommand& command, size_t index) override;
    void waitFrame(const host::ScriptCommand& command, size_t index, unsigned frame) override;
    void after(const host::ScriptCommand& command, size_t index, bool ran) override;

    // What the resume did, one step a line, for a report.
    std::vector<std::string> transcript;
    // Empty when the player came back to where the script stood.
    std::string resumeError;
    // Empty unless the player could not come back to where the script stood later in the rest.
    std::string resyncError;
    bool resumeRan = false;
    // The driver's refusals of the player's own tries (the way back, a call not possible yet).
    std::vector<std::string> ownLog;
    // The log's mark where the resume ended: the driver's refusals before it are the resume's
    // own tries.
    size_t logMark = 0;
    // The game right after the start, before any tap of the resume.
    GamePoint atStart;
    // The script command (in the whole script) before which the run stopped early; NONE if it did not.
    size_t stoppedAt = GamePoint::NONE;
    // The command that failed; NONE if none did.
    size_t failedAt = GamePoint::NONE;
    // The last command (in the whole script) the run reached.
    size_t reached = GamePoint::NONE;
    // The step of the hint after the restart was done in this run.
    bool hintStepDone = false;
    // The resume redid what a new process forgets.
    bool redidForgotten = false;
    // The place a stand-in hint after the restart names, "" for another hint.
    std::string standInPlace;
    // Whether the call the stand-in hint asks for was made.
    bool callsMade() const { return standInCalled; }
    // The level of the script's stack that no tap leads to any more; NONE when all could be pushed.
    size_t unreachable = GamePoint::NONE;

private:
    bool resume();
    // What the player does before the script's command: back where the script stood, the waiter
    // called, the wait for a screen that takes no taps; and whether the run stops there.
    Next ownMoves(const host::ScriptCommand& command, size_t index, size_t at);
    static bool isOncePage(const std::string& path);
    // The script's next player action after command `at` (the end when none).
    size_t nextAction(size_t at) const;
    static constexpr const char* EFFECTOR_TILES = "GameScene/layer/EffectorGame/base/root/";
    void solveEffector(int line);
    bool effectorSolved = false;
    bool enter();
    // The game left to finish the step by itself, until a screen takes taps; then that screen
    // compared with the target's.
    bool settle(const GamePoint& target);
    // Back to the target's screen: the layers above what the start shows closed, each missing layer
    // pushed again by a tap that pushed it (the room below it turned to the wall it faced then), the
    // top room turned to its wall, the item close-up opened or the item selected.
    bool navigate(const GamePoint& target, size_t at);
    bool turnTopTo(int wall);
    bool runItemStep(host::ScriptCommand::Kind kind, int item);
    std::vector<size_t> pushersOf(const GamePoint& target, size_t level, size_t at) const;
    // Where the top of the point `at` came on top.
    size_t openedAt(size_t at) const;
    // The action done again on its screen, then back to the room.
    bool redo(size_t action);
    bool runTaps(const std::string& taps);
    bool visit(const std::string& layer);
    bool backToRoom();
    // The item close-up closed (when `closeView`) and the back button tapped until at most `depth`
    // layers are left; false with `failure` when eight taps do not get there.
    bool backTo(size_t depth, bool closeView, const std::string& failure);
    bool callWaiter(bool night, const std::string& place, const std::string& why);
    // The calls still to make, each tried from the room until it can be made.
    void callWaiters();
    void lookAtHintStep();
    // The action again, then the script's own waits after it.
    bool replay(size_t action);
    // The player's own actions on the top since it came on top, done again until the top shows
    // what it showed where the script stood (a drawer that shut when its close-up was left, a
    // mini-game's first page shown again, a lock's half-entered digits).
    bool redoOnTop(const GamePoint& target, size_t at, bool view);
    // The taps on the pusher's screen before it, done again; false when there are none.
    bool redoSetup(size_t pusher);
    // Before a command of the rest: back to the screen the script stood on there, when a place
    // finishing a step from what is saved closed or opened something meanwhile.
    bool resync(const host::ScriptCommand& command, size_t at);
    // Frames run while the node of the script's next tap is covered (the place's own sequence,
    // which finishes a step from what is saved, blocking input meanwhile).
    // Whether it waited.
    bool waitForTap(const host::ScriptCommand& command, int line, size_t at);
    static bool landsNow(const std::string& path);
    bool tapPath(const std::string& path);
    void note(const std::string& line) { transcript.push_back(line); }
    bool fail(const std::string& why);
    // The seconds of the script's own waits right after command `action`.
    double waitsAfter(size_t action) const;

    const ReferenceRun& reference;
    const std::vector<host::ScriptCommand>& commands;
    const std::vector<std::string>& lines;
    std::string folder;
    Plan plan;
    std::vector<playwalk::HintCondition> hintStep;
    struct Call {
        bool night;
        std::string place;
        std::string why;
    };
    std::vector<Call> calls;
    static constexpr const char* STAND_IN = "the hint after the start asks for it";
    bool standInCalled = false;
    // The pick-up's item close-up the script stood on did not come back after the start.
    bool viewGone = false;
};

}  // namespace restarts
