/*
 * Threads draw indexes from one shared counter until it passes the count, and an exception is kept
 * in the slot of its index. The calling thread works too, so a call gets on even when no core is
 * idle. The workers are joined before the slots are read.
 */
#include "bake/core/Parallel.h"

#include <atomic>
#include <semaphore>
#include <thread>

namespace bake {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Static, so nested calls share one limit: 8 cores give 7 permits, as the first caller already
    // fills one.
    static std::counting_semaphore<> idleCores(std::max(1U, std::thread::hardware_concurrency()) - 1);

    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto runOne = [&] {
        const std::size_t index = next++;
        if (index < count) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
        return index < count;
    };

    std::vector<std::jthread> workers;
    do {
        // Retried before each item of its own, to pick up cores freed meanwhile. With count 4,
        // next 2 and one worker, 2 + 1 + 1 is not below 4, so no thread is started.
        while (next + workers.size() + 1 < count && idleCores.try_acquire()) {
            workers.emplace_back([&] {
                while (runOne()) {
                }
                idleCores.release();
            });
        }
    } while (runOne());
    workers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace bake
