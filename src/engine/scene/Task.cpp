/*
 * Makes timers out of plain tasks: the step closure itself holds the time gathered since the last
 * call.
 */
#include "engine/scene/Task.h"

namespace engine {

RefPtr<Task> Task::timer(std::string key, float interval, bool repeats, std::function<void(float)> callback) {
    auto task = makeRef<Task>(Kind::Timer, [=, callback = std::move(callback), elapsed = 0.f](float dt) mutable {
        elapsed += dt;
        if (elapsed < interval) {
            return true;
        }
        // With an interval of 0.5 and frames of 0.2, the third step passes on 0.6 and restarts
        // from 0; the surplus is not carried over.
        callback(std::exchange(elapsed, 0.f));
        return repeats;
    });
    task->key = std::move(key);
    return task;
}

}  // namespace engine
