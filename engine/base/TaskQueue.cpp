#include "engine/base/TaskQueue.h"

namespace engine {

TaskQueue& TaskQueue::getInstance() {
    // Never destroyed: a thread that posts while the process exits (a host thread calling in
    // late) must find a queue, not a destroyed one. Tasks still queued then are simply not run.
    static TaskQueue* queue = new TaskQueue();
    return *queue;
}

void TaskQueue::post(Task task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _tasks.push_back(std::move(task));
}

size_t TaskQueue::runPending() {
    std::vector<Task> batch;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        batch.swap(_tasks);
    }
    for (Task& task : batch) task();
    return batch.size();
}

size_t TaskQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _tasks.size();
}

void TaskQueue::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _tasks.clear();
}

}  // namespace engine
