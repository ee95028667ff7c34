#pragma once
// The restarts of one shipped play script. A reference run of the script records every kill point
// (ReferenceRun); the kill points are grouped by the progress on disk, and each group is one
// restart: the data folder as the app left it there, a new process started on it (every singleton
// and class static as a fresh start has them, testsupport::resetGame), the player back where the
// script stood at its next action (ResumedRun), and the rest of the script, its checks included,
// with a clean log, to the chapter's end or to a later restart point where disk and screen are the
// reference run's again (whose own restart covers the rest).
//
// When that does not play, the player tries as a player would, in turn: goes on from where the
// script leaves a close-up no spot leads to any more; goes first to the close-ups the interrupted
// step's sequence opened by itself (where the step finishes from what is saved); goes on into the
// play scene the app ended on, where the start plays the rest of the sequence by itself (the story's
// ending, on to the clear scene), and on from where the script stood after it; does the
// interrupted step again from its first move. A restart inside a mini-game whose board the start
// builds anew (its own draws, its level from the store, its timing) only has to lead back to the
// game: the script's fixed moves do not fit the new board.
//
// After each restart the hint must name a step still to do: a row none of whose entries holds and
// whose step the rest of the play does (or the next chapter's first, past the chapter's end), or a
// waiter's stand-in whose claim holds (he is not at the place it names) and whose call the player
// can make. Where the resume had to call the waiter back (his place lives in memory only), the hint
// is also followed without that call: the script's section that does the hint's step must play
// from the restart as it stands.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DiskState.h"
#include "PlayScript.h"
#include "ReferenceRun.h"
#include "support/TempDir.h"

namespace restarts {

class RestartSweep {
public:
    // One restart: a progress state on disk and the command where the player acts next.
    struct Restart {
        size_t resume = 0;
        size_t disk = 0;
        // Every kill point that leaves this progress (the first resumes earliest).
        std::vector<KillPoint> kills;
    };
    struct Totals {
        size_t killPoints = 0;
        size_t restarts = 0;
        size_t stoppedEarly = 0;
        size_t followed = 0;
        // Restarts where the player does the interrupted step again.
        size_t stepRedone = 0;
        // Restarts where the close-up the script stood on is left behind.
        size_t leftBehind = 0;
        // Restarts where the player first goes to the close-ups the step's sequence opened.
        size_t visited = 0;
        // Restarts inside a mini-game the start builds anew, the rest not followed.
        size_t notFollowed = 0;
        // Restarts whose step the start finishes by itself once the player goes on into the play
        // scene.
        size_t finishedByStart = 0;
    };

    // `restartOn` ends the app and starts a new process on the folder holding the given state.
    RestartSweep(std::string script, std::string folder, std::function<void(const DiskState&)> restartOn);

    // The reference run on the folder as it is; false with `error` when the script does not pass.
    bool runReference(std::string& error);
    const std::vector<Restart>& restarts() const { return all; }
    // One restart played; what went wrong, one line each.
    std::vector<std::string> play(const Restart& restart);
    const Totals& totals() const { return counts; }
    // The restarts not followed to the end, one line each.
    const std::vector<std::string>& notFollowed() const { return notes; }
    const DiskState& stateOf(const Restart& restart) const { return reference->states[restart.disk]; }
    // "night_town.txt line 12 (tap ...), 0.5 s after".
    std::string describe(const KillPoint& kill) const;

private:
    struct Outcome;
    Outcome runFrom(const Restart& restart, size_t resume, bool redoForgotten, bool stopAtHintStep,
                    const std::vector<std::string>& visits = {}, bool stopAfterResume = false,
                    size_t through = GamePoint::NONE);
    // The close-ups the kill's sequence opened by itself, between its action and the next one.
    std::vector<std::string> sequenceLayers(const KillPoint& kill) const;
    // "" when the run played; else what went wrong, with the way back.
    std::string failureOf(const Outcome& outcome, size_t resume) const;
    std::string lineOf(size_t command) const;
    // The script's first action at or after `resume` with at most `level` layers: where it leaves
    // a close-up the player cannot open again.
    size_t leftBehind(size_t resume, size_t level) const;
    // Where a restart at `resume` goes on: there, or in the tutorial room its first step.
    size_t tutorialStart(size_t resume) const;

    std::string script;
    std::string folder;
    std::function<void(const DiskState&)> restartOn;
    std::vector<std::string> lines;
    std::vector<host::ScriptCommand> commands;
    std::unique_ptr<ReferenceRun> reference;
    std::vector<Restart> all;
    // Each restart's resume command and its disk state: where a resumed run may stop.
    std::map<size_t, size_t> stopPoints;
    Totals counts;
    std::vector<std::string> notes;
    // The rests of the script, outside the data folder.
    testsupport::TempDir scripts;
};

}  // namespace restarts
