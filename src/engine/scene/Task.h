#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Something that the scheduler steps every frame: an action, a timer or a node's update.
struct Task : Ref {
    /// In the order in which they run within a frame.
    enum class Kind { Action, Timer, Update };
    /// Takes the frame's seconds; false ends the task.
    using Step = std::function<bool(float)>;

    Task(Kind taskKind, Step taskStep) : kind(taskKind), step(std::move(taskStep)) {}

    /// Calls back every `interval` seconds (0: every frame) with the time since the last call, at most once a frame.
    static RefPtr<Task> timer(std::string key, float interval, bool repeats, std::function<void(float)> callback);

    const Kind kind;
    const Step step;
    Node* owner = nullptr;  ///< the task rests while its owner is off stage; without one it always runs
    std::string key;        ///< of a timer
    int tag = -1;           ///< of an action; -1 is Node::NoTag
    int priority = 0;       ///< of an update; lower runs earlier
    bool ended = false;
    bool queued = false;  ///< whether the scheduler holds it
};

}  // namespace engine
