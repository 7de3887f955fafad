#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A reusable row of a table, which knows the entry it shows.
class TableViewCell : public Node {
public:
    static constexpr std::int64_t InvalidIndex = -1;

    std::int64_t getIndex() const { return index_; }
    void setIndex(std::int64_t index) { index_ = index; }
    void reset() { index_ = InvalidIndex; }

private:
    std::int64_t index_ = InvalidIndex;
};

}  // namespace engine
