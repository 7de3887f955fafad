/*
 * Lets a body written as blocking code use HTTP that runs on the main thread. fetch() posts the
 * request there and sleeps on the condition variable until deliver() stores the answer and wakes
 * it. The mutex guards the answer and both flags; isIdle_ is true while the body waits or has
 * ended.
 */
#include "app/backup/BackupWorker.h"

#include "engine/scene/Director.h"

using namespace engine;

// The weak pointer expires with the worker, so a callback that comes late is dropped before it can
// touch the dead object.
template <class Callback>
auto BackupWorker::whileAlive(Callback callback) const {
    return [alive = std::weak_ptr(alive_), callback = std::move(callback)](const auto&... args) {
        if (!alive.expired()) {
            callback(args...);
        }
    };
}

BackupWorker::BackupWorker(Body body)
    : thread_([this, body = std::move(body)] {
          body(*this);
          const std::scoped_lock lock(mutex_);
          isIdle_ = true;
          changed_.notify_all();
      }) {}

BackupWorker::~BackupWorker() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

HttpResponse BackupWorker::fetch(HttpRequest request) {
    std::unique_lock lock(mutex_);
    // Sent from the main thread, so that no request can start behind the back of a program that is shutting down.
    post([this, request = std::move(request)] {
        HttpClient::getInstance().send(request,
                                       whileAlive([this](const HttpResponse& response) { deliver(response); }));
    });
    isIdle_ = true;
    changed_.notify_all();
    // When stopping ends the wait before an answer came, the exchange returns an empty response.
    changed_.wait(lock, [&] { return !isIdle_ || isStopping_; });
    return std::exchange(pendingResponse_, {});
}

void BackupWorker::deliver(const HttpResponse& response) {
    const std::scoped_lock lock(mutex_);
    pendingResponse_ = response;
    isIdle_ = false;
    changed_.notify_all();
}

void BackupWorker::post(std::function<void()> function) {
    Director::getInstance().getScheduler().runOnMainThread(whileAlive(std::move(function)));
}

void BackupWorker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return isIdle_; });
}
