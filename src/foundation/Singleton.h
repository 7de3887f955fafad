#pragma once

/// Base of the managers: one instance, made on first use and deleted at exit. Main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (instance_ == nullptr) {
            instance_ = new T();
            // Registered after the constructor ran, so the managers it used outlive this one.
            static const DestroyAtExit destroyAtExit;
        }
        return *instance_;
    }

    /// The next getInstance() makes a fresh one, as after a restart.
    static void destroyInstance() {
        delete instance_;
        instance_ = nullptr;
    }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    struct DestroyAtExit {
        ~DestroyAtExit() { destroyInstance(); }
    };

    static inline T* instance_ = nullptr;
};
