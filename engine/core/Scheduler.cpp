/*
 * Steps per-frame callbacks and keyed timers, removing them in two stages: an entry is marked dead
 * and unlinked from its target's record at once, then freed later, outside the loops that call
 * back. _targets finds the entries of a target, while the vectors own them and fix the calling
 * order. A tick purges, runs the update callbacks, then the timers, and last merges the callbacks
 * scheduled meanwhile. Targets are held as plain pointers, so a target must be unscheduled before
 * it is destroyed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Makes up for rounding in the summed dt: a sum a hair below the due time still fires on that
// frame.
constexpr double kTolerance = 1e-6;
}

// The per-frame callback of one target. order is a running number that breaks ties between equal
// priorities, and a dead entry is skipped until it is freed.
struct Scheduler::UpdateEntry {
    Ref* target = nullptr;
    int priority = 0;
    uint64_t order = 0;
    bool paused = false;
    bool dead = false;
    Callback callback;
};

// One keyed timer. elapsed is the time not yet used up by firings, and delayDone tells whether the
// next wait is the delay or the interval.
struct Scheduler::Timer {
    Ref* target = nullptr;
    std::string key;
    Callback callback;
    double interval = 0.0;
    double delay = 0.0;
    unsigned int repeat = 0;  // fires after the first
    unsigned int fired = 0;
    double elapsed = 0.0;
    bool firstTick = true;
    bool delayDone = false;
    bool paused = false;
    bool dead = false;
};

Scheduler::Scheduler() = default;

// An entry sits in just one of these vectors, since a tick empties _newUpdates into _updates at
// its end, so nothing is deleted twice.
Scheduler::~Scheduler() {
    for (UpdateEntry* entry : _updates) delete entry;
    for (UpdateEntry* entry : _newUpdates) delete entry;
    for (Timer* timer : _timers) delete timer;
}

void Scheduler::insertUpdate(UpdateEntry* entry) {
    // Keeps _updates sorted without a full sort. With priorities 0, 0, 5 in place, a new 0 has the
    // highest order and lands after both zeros, before the 5.
    auto position = std::upper_bound(_updates.begin(), _updates.end(), entry,
                                     [](const UpdateEntry* a, const UpdateEntry* b) {
                                         if (a->priority != b->priority) return a->priority < b->priority;
                                         return a->order < b->order;
                                     });
    _updates.insert(position, entry);
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, Callback callback) {
    if (!target || !callback) {
        log("Scheduler: scheduleUpdate without a target or callback ignored");
        return;
    }
    TargetEntry& state = _targets[target];
    // The old entry keeps its priority, callback and pause state; to change them, unschedule
    // first.
    if (state.update) return;  // already on: harmless
    auto* entry = new UpdateEntry;
    entry->target = target;
    entry->priority = priority;
    entry->order = _nextOrder++;
    // A record that is still paused passes its pause on to whatever is scheduled later.
    entry->paused = paused || state.paused;
    entry->callback = std::move(callback);
    state.update = entry;
    // Inserting during a tick would shift the entries that update walks by index, so one could run
    // twice and another be missed.
    if (_ticking) {
        _newUpdates.push_back(entry);
    } else {
        insertUpdate(entry);
    }
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = _targets.find(target);
    if (it == _targets.end() || !it->second.update) return;
    it->second.update->dead = true;
    // Clearing the link now lets the target schedule a new entry within the same tick, beside the
    // dead one.
    it->second.update = nullptr;
    _needsPurge = true;
    dropTargetIfEmpty(target);
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second.update != nullptr;
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!target || !callback) {
        log("Scheduler: schedule of \"%s\" without a target or callback ignored", key.c_str());
        return;
    }
    TargetEntry& state = _targets[target];
    for (Timer* old : state.timers) {
        if (old->key == key) {
            // removeTimer erases from the vector this loop walks, so the loop must end here. The
            // replacement starts with no time gathered and goes to the end of the calling order.
            removeTimer(old);
            break;
        }
    }
    auto* timer = new Timer;
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    // Without a delay the first firing waits for one interval.
    timer->delayDone = delay <= 0.0f;
    timer->repeat = repeat;
    timer->paused = paused || state.paused;
    _targets[target].timers.push_back(timer);
    _timers.push_back(timer);
}

// Leaves the target's record in place even when its last timer goes, so callers that are done with
// the target follow up with dropTargetIfEmpty.
void Scheduler::removeTimer(Timer* timer) {
    if (timer->dead) return;
    timer->dead = true;
    _needsPurge = true;
    auto it = _targets.find(timer->target);
    if (it != _targets.end()) {
        auto& timers = it->second.timers;
        timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
    }
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    for (Timer* timer : it->second.timers) {
        if (timer->key == key) {
            removeTimer(timer);
            break;
        }
    }
    dropTargetIfEmpty(target);
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    auto it = _targets.find(target);
    if (it == _targets.end()) return false;
    for (const Timer* timer : it->second.timers) {
        if (timer->key == key) return true;
    }
    return false;
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    if (it->second.update) {
        it->second.update->dead = true;
        _needsPurge = true;
    }
    // A copy, because removeTimer shrinks the record's own vector while the loop runs.
    std::vector<Timer*> timers = it->second.timers;
    for (Timer* timer : timers) removeTimer(timer);
    _targets.erase(target);
}

void Scheduler::unscheduleAll() {
    for (UpdateEntry* entry : _updates) entry->dead = true;
    for (UpdateEntry* entry : _newUpdates) entry->dead = true;
    for (Timer* timer : _timers) timer->dead = true;
    // Pause states go with the records, so a target scheduled afterwards does not inherit an
    // earlier pause.
    _targets.clear();
    _needsPurge = true;
}

// A paused record stays even with nothing scheduled, because it is what makes later entries start
// paused.
void Scheduler::dropTargetIfEmpty(const Ref* target) {
    auto it = _targets.find(target);
    if (it != _targets.end() && !it->second.update && it->second.timers.empty() && !it->second.paused) {
        _targets.erase(it);
    }
}

void Scheduler::pauseTarget(const Ref* target) {
    auto it = _targets.find(target);
    // Pausing a target without a record leaves no trace, so it does not affect what is scheduled
    // afterwards.
    if (it == _targets.end()) return;
    it->second.paused = true;
    if (it->second.update) it->second.update->paused = true;
    for (Timer* timer : it->second.timers) timer->paused = true;
}

void Scheduler::resumeTarget(const Ref* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    it->second.paused = false;
    if (it->second.update) it->second.update->paused = false;
    for (Timer* timer : it->second.timers) timer->paused = false;
    dropTargetIfEmpty(target);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second.paused;
}

// Must not run inside the loops of update, which still use the entries and their indexes.
// remove_if tests each element once, so deleting in the predicate frees a dead entry once, and the
// leftover tail is erased without being read.
void Scheduler::purge() {
    if (!_needsPurge) return;
    _needsPurge = false;
    auto deadUpdate = [](UpdateEntry* entry) {
        if (!entry->dead) return false;
        delete entry;
        return true;
    };
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), deadUpdate), _updates.end());
    _newUpdates.erase(std::remove_if(_newUpdates.begin(), _newUpdates.end(), deadUpdate), _newUpdates.end());
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(),
                                 [](Timer* timer) {
                                     if (!timer->dead) return false;
                                     delete timer;
                                     return true;
                                 }),
                  _timers.end());
}

void Scheduler::update(float dt) {
    // Removals between ticks only mark entries; they are dropped here, once.
    purge();
    _ticking = true;
    // Timers scheduled by this tick's update callbacks (actions included) wait for the next tick,
    // like actions started there do.
    const size_t timerCount = _timers.size();

    // Update callbacks; the vector does not change during the loop (additions wait in _newUpdates).
    for (size_t i = 0, n = _updates.size(); i < n; ++i) {
        UpdateEntry* entry = _updates[i];
        if (entry->dead || entry->paused) continue;
        Ref* target = entry->target;
        target->retainRef();
        entry->callback(dt);
        target->releaseRef();
    }

    // Timers; those scheduled during this tick are appended and wait for the next one.
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* timer = _timers[i];
        if (timer->dead || timer->paused) continue;
        if (timer->firstTick) {
            // The first tick still enters the firing loop below, so a timer with zero interval and
            // no delay fires on it.
            timer->firstTick = false;
        } else {
            timer->elapsed += dt;
        }
        Ref* target = timer->target;
        target->retainRef();
        // Fire as often as the time gathered allows (once per tick for a zero interval).
        while (!timer->dead) {
            double due = timer->delayDone ? timer->interval : timer->delay;
            if (timer->elapsed + kTolerance < due) break;
            // The surplus carries over: interval 0.1 and a dt of 0.25 fire twice and leave about
            // 0.05. The max stops a firing within the tolerance from leaving a negative rest.
            timer->elapsed = std::max(0.0, timer->elapsed - due);
            timer->delayDone = true;
            // With repeat 2, fired is 0, 1 and 2 at successive firings, so the third is the last.
            bool last = timer->repeat != REPEAT_FOREVER && timer->fired >= timer->repeat;
            ++timer->fired;
            if (last) {
                // Kept alive until the callback returns; removed before it runs so that it may
                // reschedule its own key.
                Callback callback = std::move(timer->callback);
                removeTimer(timer);
                dropTargetIfEmpty(target);
                callback(dt);
                break;
            }
            // The callback may unschedule this very timer; it is only marked dead, so the loop
            // condition can still read it.
            timer->callback(dt);
            // A zero wait uses up no time, so without this the loop would not end.
            if (due <= 0.0) break;
        }
        target->releaseRef();
    }

    _ticking = false;
    // An entry unscheduled in the tick that added it never reached _updates and is freed here; the
    // rest are merged in priority order.
    for (UpdateEntry* entry : _newUpdates) {
        if (entry->dead) {
            delete entry;
        } else {
            insertUpdate(entry);
        }
    }
    _newUpdates.clear();
    purge();
}

}  // namespace engine
