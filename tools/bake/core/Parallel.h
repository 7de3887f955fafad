#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Runs work(0) to work(count - 1) on this thread and on whichever cores are idle. Calls may nest.
/// When all are done, throws the exception of the lowest index that threw.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace bake
