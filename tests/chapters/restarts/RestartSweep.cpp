#include "RestartSweep.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include "../night_town/PlayScriptRun.h"
#include "HostRun.h"
#include "KnownWays.h"
#include "ResumedRun.h"
#include "engine/base/Log.h"
#include "engine/testing/Driver.h"
#include "support/PlayWalk.h"

namespace restarts {

using host::ScriptCommand;

struct RestartSweep::Outcome {
    std::unique_ptr<ResumedRun> run;
    // The host's error stream, the failing line put back in the whole script's numbering.
    std::string error;
    std::vector<std::string> errorLines;
};

namespace {

playwalk::Milestone milestoneOf(const GamePoint& point) {
    playwalk::Milestone m;
    m.top = point.stack.empty() ? "none" : point.stack.back().name;
    m.got = point.got;
    m.used = point.used;
    m.conditions = point.conditions;
    m.hint = point.hint;
    return m;
}

bool onPlayScene(const GamePoint& point) { return point.scene.rfind("play", 0) == 0; }

std::string seconds(unsigned frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", frames / 60.0);
    return text;
}

}  // namespace

RestartSweep::RestartSweep(std::string script, std::string folder, std::function<void(const DiskState&)> restartOn)
    : script(std::move(script)), folder(std::move(folder)), restartOn(std::move(restartOn)) {
    const std::string text = playwalk::readFile(nighttown::shipped(this->script));
    lines = playwalk::split(text, '\n');
    std::string error;
    if (!host::PlayScript::parse(text, commands, error)) ADD_FAILURE() << this->script << ": " << error;
}

std::string RestartSweep::lineOf(size_t command) const {
    if (command >= commands.size()) return "the end";
    const int line = commands[command].line;
    return "line " + std::to_string(line) + " (" + lines[static_cast<size_t>(line - 1)] + ")";
}

std::string RestartSweep::describe(const KillPoint& kill) const {
    return script + " " + lineOf(kill.action) + ", the app ended " + seconds(kill.frames) + " s after it" +
           (kill.milestone ? " (a `state` with the room on top)" : "");
}

bool RestartSweep::runReference(std::string& error) {
    reference = std::make_unique<ReferenceRun>(folder, commands);
    host::HostOptions options;
    options.dataFolder = folder;
    options.resourceRoot = TARNWICK_SOURCE_DIR;
    options.scriptFile = nighttown::shipped(script);
    std::ostringstream out;
    std::ostringstream err;
    engine::Log::clear();
    if (host::HostRun::run(options, TARNWICK_SOURCE_DIR, out, err, reference.get()) != host::HostRun::OK) {
        error = err.str();
        return false;
    }
    for (const std::string& line : engine::Log::lines())
        if (nighttown::isErrorLine(line)) error += line + "\n";
    if (!error.empty()) return false;

    std::map<size_t, size_t> restartOfKey;
    for (const KillPoint& kill : reference->kills) {
        const size_t key = reference->states[kill.disk].progressKey();
        const auto known = restartOfKey.find(key);
        if (known != restartOfKey.end()) {
            all[known->second].kills.push_back(kill);
            continue;
        }
        restartOfKey[key] = all.size();
        all.push_back({kill.resume, kill.disk, {kill}});
        // A resumed run that reaches this command with the disk of the reference run there may stop.
        if (reference->points[kill.resume].disk == kill.disk) stopPoints[kill.resume] = kill.disk;
    }
    return true;
}

std::vector<std::string> RestartSweep::sequenceLayers(const KillPoint& kill) const {
    std::set<std::string> around;
    for (const GamePoint* point : {&reference->points[kill.action], &reference->points[kill.resume]})
        for (const GamePoint::Layer& layer : point->stack) around.insert(layer.name);
    std::vector<std::string> opened;
    auto add = [&](const std::string& name, bool room) {
        if (!around.count(name) && !room && std::find(opened.begin(), opened.end(), name) == opened.end())
            opened.push_back(name);
    };
    for (size_t k = kill.action + 1; k < kill.resume; ++k) {
        for (const GamePoint::Layer& layer : reference->points[k].stack) add(layer.name, layer.room);
        if (const auto seen = reference->onTopDuring.find(k); seen != reference->onTopDuring.end())
            for (const std::string& name : seen->second) add(name, false);
    }
    return opened;
}

RestartSweep::Outcome RestartSweep::runFrom(const Restart& restart, size_t resume, bool redoForgotten, bool stopAtHintStep,
                                            const std::vector<std::string>& visits, bool stopAfterResume,
                                            size_t through) {
    Outcome outcome;
    restartOn(reference->states[restart.disk]);
    engine::Log::clear();
    std::string rest;
    if (resume < commands.size()) {
        for (size_t i = static_cast<size_t>(commands[resume].line - 1); i < lines.size(); ++i) rest += lines[i] + "\n";
    } else {
        // The script's end: nothing is left to play but the start.
        rest = "wait 0\n";
    }
    const int offset = resume < commands.size() ? commands[resume].line - 1 : 0;
    ResumedRun::Plan plan;
    plan.resume = resume;
    plan.redoForgotten = redoForgotten;
    plan.stopPoints = stopAtHintStep ? nullptr : &stopPoints;
    plan.stopAtHintStep = stopAtHintStep;
    plan.nightRestaurant = script != "day_town.txt";
    plan.visits = visits;
    plan.stopAfterResume = stopAfterResume;
    plan.through = through;
    outcome.run = std::make_unique<ResumedRun>(*reference, commands, lines, folder, plan);

    host::HostOptions options;
    options.dataFolder = folder;
    options.resourceRoot = TARNWICK_SOURCE_DIR;
    options.scriptFile = scripts.write("rest.txt", rest);
    std::ostringstream out;
    std::ostringstream err;
    host::HostRun::run(options, TARNWICK_SOURCE_DIR, out, err, outcome.run.get());
    outcome.error = err.str();
    std::smatch at;
    if (std::regex_search(outcome.error, at, std::regex("line ([0-9]+): "))) {
        // The rest's line put back in the whole script's numbering.
        const int line = std::stoi(at[1].str()) + offset;
        const std::string message = at.suffix().str();
        outcome.error = "line " + std::to_string(line) + ": " + message;
        while (!outcome.error.empty() && outcome.error.back() == '\n') outcome.error.pop_back();
    }
    const std::vector<std::string> log = engine::Log::lines();
    const std::vector<std::string> afterResume = engine::Driver::logSince(outcome.run->logMark);
    std::multiset<std::string> own(outcome.run->ownLog.begin(), outcome.run->ownLog.end());
    for (size_t i = 0; i < log.size(); ++i) {
        // The player's own tries that did not land (on the way back, a call not possible yet) are
        // not faults.
        const bool resuming = i + afterResume.size() < log.size();
        if (!nighttown::isErrorLine(log[i]) || (resuming && log[i].rfind("Driver: ", 0) == 0)) continue;
        if (const auto mine = own.find(log[i]); mine != own.end()) {
            own.erase(mine);
            continue;
        }
        outcome.errorLines.push_back(log[i]);
    }
    return outcome;
}

std::string RestartSweep::failureOf(const Outcome& outcome, size_t resume) const {
    const ResumedRun& run = *outcome.run;
    std::string way;
    for (const std::string& step : run.transcript) way += "\n    " + step;
    if (!run.resyncError.empty())
        return "from " + lineOf(resume) + " on, the player cannot come back to where the script stood at " + run.resyncError +
               "; the way back:" + way;
    if (!run.resumeError.empty())
        return "the player cannot come back to " + lineOf(resume) + ": " + run.resumeError + "; the way back:" + way;
    if (run.failedAt != GamePoint::NONE || !outcome.error.empty())
        return "from " + lineOf(resume) + " on, the script fails at " + outcome.error + "; the way back:" + way;
    if (!outcome.errorLines.empty()) return "from " + lineOf(resume) + " on, the log says: " + outcome.errorLines.front();
    return "";
}

size_t RestartSweep::leftBehind(size_t resume, size_t level) const {
    size_t left = resume;
    while (left < commands.size() && (!isPlayerAction(commands[left]) || reference->points[left].stack.size() > level)) ++left;
    return left;
}

size_t RestartSweep::tutorialStart(size_t resume) const {
    const GamePoint& there = reference->points[resume];
    if (there.scene.rfind("clear", 0) == 0 || there.scene.rfind("credit", 0) == 0) {
        // A start never comes back to the clear scene: the player goes on from the title that
        // follows it, at the script's first step there.
        for (size_t i = resume; i < commands.size(); ++i)
            if (isPlayerAction(commands[i]) && reference->points[i].scene == "title") return i;
        return commands.size();
    }
    if (there.stack.empty() || there.stack.front().name != "TutorialRoom") return resume;
    // Inside the tutorial room: a start before its door is open offers the tutorial again, and Yes
    // starts it afresh (a new game), so the player plays it from its first step, the script's first
    // action in the room.
    for (size_t i = 0; i < resume; ++i)
        if (isPlayerAction(commands[i]) && !reference->points[i].stack.empty() &&
            reference->points[i].stack.front().name == "TutorialRoom")
            return i;
    return resume;
}

std::vector<std::string> RestartSweep::play(const Restart& restart) {
    std::vector<std::string> failures;
    ++counts.restarts;
    counts.killPoints += restart.kills.size();
    std::string where = describe(restart.kills.front());
    if (restart.kills.size() > 1)
        where += " (and " + std::to_string(restart.kills.size() - 1) + " more kill points that leave this progress)";

    size_t resume = tutorialStart(restart.resume);
    std::vector<std::string> usedVisits;
    size_t through = GamePoint::NONE;
    Outcome outcome = runFrom(restart, resume, true, false);
    std::string failure = failureOf(outcome, resume);
    if (!failure.empty() && outcome.run->unreachable != GamePoint::NONE) {
        // A close-up the script stood on that no spot leads to any more (the host's table once the
        // tray is on it): the player goes on from where the script leaves it.
        const size_t left = leftBehind(resume, outcome.run->unreachable);
        if (left < commands.size()) {
            Outcome on = runFrom(restart, left, true, false);
            if (failureOf(on, left).empty()) {
                ++counts.leftBehind;
                resume = left;
                outcome = std::move(on);
                failure.clear();
            }
        }
    }
    if (!failure.empty()) {
        // The sequence opened close-ups by itself (a balcony door that opens once unlocked): the
        // player goes to each, where the step finishes from what is saved.
        std::vector<std::string> visits = sequenceLayers(restart.kills.front());
        if (!visits.empty()) {
            Outcome visited = runFrom(restart, resume, true, false, visits);
            const std::string third = failureOf(visited, resume);
            if (third.empty()) {
                ++counts.visited;
                outcome = std::move(visited);
                failure.clear();
                usedVisits = visits;
            } else {
                failure += "\n  and with the player gone first to what the step's sequence opened, " + third;
            }
        }
    }
    if (!failure.empty() && onPlayScene(reference->points[restart.kills.front().action])) {
        // The start finishes the step by itself (the story's ending played again from the ring
        // used): the player goes on into the play scene the app ended on and waits while the game
        // plays the sequence, then goes on from where the script stood when the sequence was over
        // (the clear scene, which the script's own taps then leave).
        Outcome finished = runFrom(restart, restart.resume, true, false, {}, false, restart.kills.front().action);
        const std::string fourth = failureOf(finished, restart.resume);
        if (fourth.empty()) {
            ++counts.finishedByStart;
            resume = restart.resume;
            through = restart.kills.front().action;
            outcome = std::move(finished);
            failure.clear();
        } else {
            failure += "\n  and with the player gone on into the play scene to let the game finish the step, " + fourth;
        }
    }
    if (!failure.empty()) {
        // The place may want the step again (a mini-game's level won again): the player starts the
        // action that was running when the app ended once more, from its first move on its screen.
        const size_t start = reference->stepStart(restart.kills.front());
        Outcome again = runFrom(restart, start, true, false);
        const std::string second = failureOf(again, start);
        if (!second.empty()) {
            const GamePoint& acting = reference->points[restart.kills.front().action];
            const bool game = !acting.stack.empty() && acting.stack.back().game;
            // The win that closes the game: its outcome reaches the disk with the win, so the
            // player goes on from where the game left him, and never plays it again.
            const std::vector<GamePoint::Layer>& after = reference->points[restart.kills.front().resume].stack;
            const bool closedByWin = game && std::none_of(after.begin(), after.end(), [&acting](const GamePoint::Layer& layer) {
                                         return layer.name == acting.stack.back().name;
                                     });
            if (closedByWin) {
                failures.push_back(where + ": after a restart inside the win that closes " + acting.stack.back().name +
                                   ", " + failure + "\n  and with the step done again, " + second);
                return failures;
            }
            if (game || (!acting.stack.empty() && KnownWays::replayedElsewise(acting.stack.back().name))) {
                // Inside a mini-game whose board this start builds anew (its own draws, its level
                // from the store, its timing): the script's fixed moves do not fit it. The player
                // must come back to it; the rest is not followed.
                Outcome back = runFrom(restart, restart.kills.front().action, true, false, {}, true);
                if (!game || back.run->resumeError.empty()) {
                    ++counts.notFollowed;
                    notes.push_back(where + ": not followed on: the player comes back to " + acting.stack.back().name +
                                    ", which the start builds anew");
                    return failures;
                }
            }
            failures.push_back(where + ": after the restart, " + failure + "\n  and with the step done again, " + second);
            return failures;
        }
        ++counts.stepRedone;
        resume = start;
        outcome = std::move(again);
    }
    const ResumedRun& run = *outcome.run;
    if (run.stoppedAt != GamePoint::NONE) ++counts.stoppedEarly;
    // The hint after the restart.
    const GamePoint& start = run.atStart;
    const GamePoint& there = reference->points[resume];
    // Off the play scene, or in a mini-game replayed from the title (no story step), no hint is asked.
    if (there.scene.rfind("play", 0) != 0 || (!there.stack.empty() && there.stack.front().game)) return failures;
    const std::string hintName = "the hint after the restart, " + std::to_string(start.hint);
    if (start.hint == 0) {
        if (there.hint != 0) failures.push_back(where + ": no hint after the restart; the script's point had " + std::to_string(there.hint));
        return failures;
    }
    if (!run.standInPlace.empty()) {
        // The start puts every waiter at his centre table: a stand-in that says he is away from it is wrong.
        if (run.standInPlace == "Center")
            failures.push_back(where + ": " + hintName + ", says the waiter is away from the centre table; after every start he stands there");
        else if (!run.callsMade())
            failures.push_back(where + ": " + hintName + ", asks to call the waiter to \"" + run.standInPlace +
                               "\", which the player cannot do in the rest of the chapter");
        return failures;
    }
    const playwalk::Rows rows = playwalk::hintRows();
    const std::vector<playwalk::HintCondition>* row = rows.find(start.hint);
    if (!row) {
        failures.push_back(where + ": " + hintName + ", is no row of the hint table");
        return failures;
    }
    const playwalk::Milestone now = milestoneOf(start);
    for (const playwalk::HintCondition& c : *row)
        if (c.holds(now)) failures.push_back(where + ": " + hintName + ", is passed: " + c.name() + " holds");
    bool done = run.hintStepDone;
    if (!done && run.stoppedAt != GamePoint::NONE) {
        // The rest of the play from where the run stopped is the reference run's.
        for (size_t k = run.stoppedAt; k < reference->points.size() && !done; ++k) {
            const GamePoint& later = reference->points[k];
            if (!later.play) continue;
            for (const playwalk::HintCondition& c : playwalk::stepOf(*row)) done = done || c.holds(milestoneOf(later));
        }
    }
    // Past the chapter's last step: the next chapter's first hint, as the script's own end gives.
    const bool nextChapter = reference->points.back().hint == start.hint;
    if (!done && !nextChapter) failures.push_back(where + ": " + hintName + ", names a step the rest of the play never does");

    if (run.redidForgotten) {
        // Followed as it stands: without the waiter called back, the script's section that does the
        // hint's step must play from the restart.
        ++counts.followed;
        size_t from = resume;
        Outcome followed = runFrom(restart, from, false, true, usedVisits, false, through);
        if (!followed.run->resumeError.empty() && followed.run->unreachable != GamePoint::NONE) {
            // The close-up the script stood on needs the waiter elsewhere: the player follows the
            // hint from where the script leaves it.
            from = leftBehind(resume, followed.run->unreachable);
            if (from < commands.size()) followed = runFrom(restart, from, false, true, usedVisits, false, through);
        }
        const ResumedRun& follow = *followed.run;
        const std::string followFailure = failureOf(followed, from);
        if (!followFailure.empty())
            failures.push_back(where + ": " + hintName + ", names a step the player cannot take then (the waiter, as after every start, at the centre table): following it, " +
                               followFailure);
        else if (!follow.hintStepDone)
            failures.push_back(where + ": following " + hintName + ", its step is never done");
    }
    return failures;
}

}  // namespace restarts
