#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"

/// The thread of one backup or restore. It only ever waits for the main thread, and can always be woken, so it can be
/// ended at any moment. Made and destroyed on the main thread.
class BackupWorker {
public:
    using Body = std::function<void(BackupWorker&)>;

    /// Starts the thread.
    explicit BackupWorker(Body body);
    /// Fails the request that the body waits for, and every later one, then waits for the body to end.
    ~BackupWorker();

    /// For the body: sends the request and blocks until the main thread has its answer.
    engine::HttpResponse fetch(engine::HttpRequest request);
    /// For the body: runs the function on the main thread, unless this worker is gone by then.
    void post(std::function<void()> function);

    /// Blocks until the body waits for an answer or has ended.
    void waitUntilIdle();

private:
    void deliver(const engine::HttpResponse& response);
    /// Wraps a callback for the main thread so that it does nothing once this worker is gone.
    template <class Callback>
    auto whileAlive(Callback callback) const;

    const std::shared_ptr<const bool> alive_ = std::make_shared<bool>();
    std::mutex mutex_;
    std::condition_variable changed_;
    engine::HttpResponse pendingResponse_;
    bool isIdle_ = false;
    bool isStopping_ = false;
    std::thread thread_;  ///< last, so that it starts on a whole object
};
