#pragma once
// The scheduler: per-frame update callbacks and interval timers, stepped once a frame by the
// director.
//
// One tick runs, in order: the update callbacks by (priority, then order of scheduling) — the
// action manager is scheduled first, at PRIORITY_SYSTEM — then the timers in order of
// scheduling. Callbacks may schedule and unschedule anything, themselves included: removals
// take effect at once (a removed callback is not called again, even later in the same tick),
// additions are first stepped on the next tick. The target of a running callback is retained
// until the callback returns.
//
// Timers follow the action timing rule: the first tick after scheduling counts no time; later
// ticks add dt (accumulated in double, compared with a 1e-6 s tolerance). A timer with a delay
// fires first when the delay is reached, then every interval; with repeat n it fires n + 1
// times, with REPEAT_FOREVER until unscheduled. So scheduleOnce(f, 0.7) and
// DelayTime(0.7) + CallFunc started together fire on the same frame.

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Scheduler : public Ref {
public:
    using Callback = std::function<void(float)>;

    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX;
    // Runs before every other update callback (the action manager uses it).
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    // Per-frame callback of a target, called every tick with dt. One per target: scheduling a
    // target that already has one keeps the existing one.
    void scheduleUpdate(Ref* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    // Timer of a target under a key. Scheduling a key the target already uses replaces it.
    // interval 0 fires every tick.
    void schedule(Callback callback, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, Ref* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, const Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    // Removes the update callback and every timer of the target.
    void unscheduleAllForTarget(const Ref* target);
    // Removes everything, the system-priority callbacks included.
    void unscheduleAll();

    // A paused target's callbacks stay scheduled but are not called and gather no time.
    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // One tick.
    void update(float dt);

private:
    struct UpdateEntry;
    struct Timer;
    struct TargetEntry {
        bool paused = false;
        UpdateEntry* update = nullptr;
        std::vector<Timer*> timers;
    };

    void insertUpdate(UpdateEntry* entry);
    void removeTimer(Timer* timer);
    void purge();
    void dropTargetIfEmpty(const Ref* target);

    std::vector<UpdateEntry*> _updates;    // sorted by (priority, order)
    std::vector<UpdateEntry*> _newUpdates; // scheduled during a tick
    std::vector<Timer*> _timers;           // in order of scheduling
    std::unordered_map<const Ref*, TargetEntry> _targets;
    uint64_t _nextOrder = 0;
    bool _ticking = false;
    bool _needsPurge = false;
};

}  // namespace engine
