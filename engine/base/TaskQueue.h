#pragma once
// The main-thread task queue: any thread may post; the director runs the tasks queued since the
// last frame at the start of the next one, in the order they were posted. The queue outlives
// every static object, so a post during the process's exit is safe (it is never run).

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class TaskQueue {
public:
    using Task = std::function<void()>;

    static TaskQueue& getInstance();

    void post(Task task);
    // Runs the tasks posted before this call; tasks they post wait for the next call.
    // Returns how many ran.
    size_t runPending();
    size_t pendingCount() const;
    // Drops every task not yet run (used when the application shuts down and by tests).
    void clear();

private:
    TaskQueue() = default;
    mutable std::mutex _mutex;
    std::vector<Task> _tasks;
};

}  // namespace engine
