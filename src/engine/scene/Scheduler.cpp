/*
 * Steps the queued tasks once a frame and lets go of those that have ended or whose owner is off
 * stage. Ending a task merely sets a flag, so it can be done while tick() walks a queue;
 * dropIdle() takes the task out after the walk. Posted functions wait in a list of their own,
 * which is the one part guarded by the mutex.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

bool isIdle(const Task& task) {
    return task.ended || (task.owner && !task.owner->isRunning());
}

}  // namespace

// The loops count by index because a running task may add to its queue.
void Scheduler::tick(float dt) {
    ++frame_;
    runPostedFunctions();
    for (Queue* queue : {&actions_, &timers_}) {
        for (std::size_t i = 0, count = queue->size(); i < count; ++i) {
            run(*(*queue)[i], dt);
        }
        dropIdle(*queue);
    }
    // Insertion leaves a map's iterators valid, so an update may schedule another of a new
    // priority: a higher number still gets its turn in this frame, a lower one waits for the next.
    for (auto& [priority, queue] : updatesByPriority_) {
        for (std::size_t i = 0; i < queue.size(); ++i) {
            run(*queue[i], dt);
        }
        dropIdle(queue);
    }
}

void Scheduler::run(Task& task, float dt) {
    if (isIdle(task)) {
        return;
    }
    // The step may let go of the last other reference to the owner, which is still needed
    // afterwards.
    const RefPtr<Node> owner = task.owner;
    if (!task.step(dt)) {
        task.ended = true;
        if (owner) {
            owner->dropEndedTasks();
        }
    }
}

void Scheduler::dropIdle(Queue& queue) {
    // What a task captured may schedule more as it dies, so it dies only after the queue is whole again.
    Queue dropped;
    std::erase_if(queue, [&](const RefPtr<Task>& task) {
        // A cleared flag lets enqueue() take the task again later.
        task->queued = !isIdle(*task);
        if (!task->queued) {
            dropped.push_back(task);
        }
        return !task->queued;
    });
}

void Scheduler::enqueue(Task& task) {
    if (std::exchange(task.queued, true)) {
        return;
    }
    switch (task.kind) {
        case Task::Kind::Action: actions_.emplace_back(&task); break;
        case Task::Kind::Timer: timers_.emplace_back(&task); break;
        case Task::Kind::Update: updatesByPriority_[task.priority].emplace_back(&task); break;
    }
}

void Scheduler::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
    unschedule(key);
    enqueue(*Task::timer(key, interval, true, std::move(callback)));
}

void Scheduler::unschedule(const std::string& key) {
    for (Task* timer : timers_) {
        timer->ended |= !timer->owner && timer->key == key;
    }
}

void Scheduler::runOnMainThread(std::function<void()> function) {
    std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(function));
}

void Scheduler::runPostedFunctions() {
    std::vector<std::function<void()>> due;
    {
        std::scoped_lock lock(postedMutex_);
        // The functions run outside the lock, so one of them may post another without a deadlock;
        // that one waits for the next call.
        due.swap(posted_);
    }
    for (const auto& function : due) {
        function();
    }
}

void Scheduler::clear() {
    const auto endAll = [](Queue& queue) {
        for (Task* task : queue) {
            task->ended = true;
        }
        dropIdle(queue);
    };
    endAll(actions_);
    endAll(timers_);
    for (auto& [priority, queue] : updatesByPriority_) {
        endAll(queue);
    }
    // Declared before the lock and so destroyed after its release: what a function captured may
    // post again as it dies.
    std::vector<std::function<void()>> dropped;
    std::scoped_lock lock(postedMutex_);
    dropped.swap(posted_);
}

}  // namespace engine
