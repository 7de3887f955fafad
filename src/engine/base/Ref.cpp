#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<Ref>>& pool() {
    // Never destroyed: the objects' destructors may need singletons that are gone at exit.
    static auto* const objects = new std::vector<RefPtr<Ref>>;
    return *objects;
}

}  // namespace

void Ref::release() const {
    if (--references_ > 0) {
        return;
    }
    if (alive_) {
        *alive_ = false;
    }
    // A destructor that briefly holds its own object must not delete it a second time.
    references_ = 1;
    delete this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() const {
    if (!alive_) {
        alive_ = std::make_shared<bool>(true);
    }
    return alive_;
}

void AutoreleasePool::add(RefPtr<Ref> object) {
    pool().push_back(std::move(object));
}

void AutoreleasePool::drain() {
    while (!pool().empty()) {
        const RefPtr<Ref> last = std::move(pool().back());
        pool().pop_back();
    }
}

}  // namespace engine
