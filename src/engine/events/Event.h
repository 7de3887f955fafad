#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// One delivery that travels from the topmost listener down until one of them stops it.
class Event {
public:
    explicit Event(const void* userData = nullptr) : userData_(userData) {}

    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

    /// What the sender of a custom event attached; valid only during the dispatch.
    template <class T>
    const T* getUserData() const {
        return static_cast<const T*>(userData_);
    }

private:
    const void* userData_;
    bool stopped_ = false;
};

/// A finger on the screen, in world coordinates. The first finger down has id 0.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class KeyCode { Back = 6 };

}  // namespace engine
