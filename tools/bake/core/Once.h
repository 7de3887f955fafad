#pragma once

#include <exception>
#include <mutex>
#include <optional>

namespace bake {

/// A value made by the first thread that asks for it. A failure to make it is thrown to everyone who asks.
template <class T>
class Once {
public:
    template <class Make>
    const T& get(Make make) {
        const std::scoped_lock lock(mutex_);
        if (!value_ && !failure_) {
            try {
                value_.emplace(make());
            } catch (...) {
                failure_ = std::current_exception();
            }
        }
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return *value_;
    }

private:
    std::mutex mutex_;
    std::optional<T> value_;
    std::exception_ptr failure_;
};

}  // namespace bake
