#pragma once

#include <algorithm>
#include <vector>

/// The managers alive now, so that all of them can go at once.
class Singletons {
public:
    /// Deletes every manager, the last made first, as at exit; the next getInstance() of each makes a fresh one.
    static void destroyAll() {
        // A destructor may make another manager on the way; that one goes too.
        while (!alive().empty()) {
            alive().back()();
        }
    }

protected:
    using Destroyer = void (*)();

    static void made(Destroyer destroy) { alive().push_back(destroy); }
    static void gone(Destroyer destroy) { std::erase(alive(), destroy); }

private:
    /// In the order they were made. Never destroyed, so that a manager deleted at exit still finds it.
    static std::vector<Destroyer>& alive() {
        static auto* const destroyers = new std::vector<Destroyer>;
        return *destroyers;
    }
};

/// Base of the managers: one instance, made on first use and deleted at exit. Main thread only.
template <class T>
class Singleton : private Singletons {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (instance_ == nullptr) {
            instance_ = new T();
            made(&destroyInstance);
            // Registered after the constructor ran, so the managers it used outlive this one.
            static const DestroyAtExit destroyAtExit;
        }
        return *instance_;
    }

    /// The next getInstance() makes a fresh one, as after a restart.
    static void destroyInstance() {
        if (instance_ != nullptr) {
            gone(&destroyInstance);
        }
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
