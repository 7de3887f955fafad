#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Task.h"

namespace engine {

/// Runs one frame's work: posted functions, then actions, timers and the nodes' updates. An action or timer started
/// during its own phase takes its first step in the next frame. An update scheduled during the updates still runs in
/// this one, so that a new node is never drawn before it has had one.
class Scheduler {
public:
    void tick(float dt);
    /// Counts the ticks, from 1 during the first.
    std::uint64_t getFrame() const { return frame_; }

    /// A repeating timer that belongs to no node and runs across scenes. It replaces an earlier one of that key.
    void schedule(const std::string& key, float interval, std::function<void(float)> callback);
    void unschedule(const std::string& key);

    /// Runs the function at the start of the next frame. Safe on any thread.
    void runOnMainThread(std::function<void()> function);
    void runPostedFunctions();

    /// Nodes queue their tasks here when they come on stage.
    void enqueue(Task& task);
    /// Drops every task and posted function.
    void clear();

private:
    using Queue = std::vector<RefPtr<Task>>;

    static void run(Task& task, float dt);
    static void dropIdle(Queue& queue);

    Queue actions_;
    Queue timers_;
    std::map<int, Queue> updatesByPriority_;
    std::uint64_t frame_ = 0;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
