#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace rktlib {

/// Gives a node class T its `create(args...)`, which runs T's public `init(args...)`. The result is null when that
/// fails, and otherwise lives until the end of the frame unless something has taken hold of it.
template <class T>
class create_func {
public:
    template <class... Args>
    static T* create(Args&&... args) {
        return engine::create<T>(std::forward<Args>(args)...);
    }
};

}  // namespace rktlib
