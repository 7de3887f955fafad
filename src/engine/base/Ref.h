#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of the counted objects, which belong to the main thread. Hold one with RefPtr; watch one with WeakPtr.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    int getReferenceCount() const { return references_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;

    void retain() const { ++references_; }
    void release() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int references_ = 0;
    mutable std::shared_ptr<bool> alive_;  ///< made when the first WeakPtr asks for it
};

/// Shares the ownership of a counted object. T may be incomplete wherever the pointer is only held.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object) { retain(); }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    RefPtr(RefPtr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted_) {
            counted_->release();
        }
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    void reset() { *this = nullptr; }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() {
        if (counted_) {
            counted_->retain();
        }
    }

    T* object_ = nullptr;
    const Ref* counted_ = nullptr;
};

/// Watches a counted object without keeping it alive.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : object_(object), alive_(object ? static_cast<const Ref*>(object)->aliveFlag() : nullptr) {}

    /// The object, or null once its last owner has let go.
    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    RefPtr<T> lock() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Keeps new objects alive until the end of the frame, so that a factory can hand out a plain pointer.
class AutoreleasePool {
public:
    static void add(RefPtr<Ref> object);
    static void drain();
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

/// Two-phase construction: builds a T and runs its `init(args...)`. Gives null when that fails, else an object that
/// lives until the end of the frame unless something has taken hold of it by then.
template <class T, class... Args>
T* create(Args&&... args) {
    const RefPtr<T> object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        return nullptr;
    }
    AutoreleasePool::add(object.get());
    return object;
}

/// Wraps a callback so that it does nothing once `owner` is gone, and keeps `owner` alive while it runs. With that,
/// the callback may capture `this`.
template <class Callback>
auto guarded(const Ref* owner, Callback callback) {
    return [weak = WeakPtr<const Ref>(owner), callback = std::move(callback)]<class... Args>(Args&&... args) {
        if (const auto held = weak.lock()) {
            return callback(std::forward<Args>(args)...);
        }
        return std::invoke_result_t<const Callback&, Args...>();
    };
}

}  // namespace engine
