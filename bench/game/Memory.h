#pragma once

#include <cstddef>

namespace bench {

/// This process's memory at one moment.
struct Memory {
    double residentMegabytes;
    double allocatedMegabytes;  ///< what malloc has handed out and not had back
    std::size_t nodes;          ///< scene nodes alive
};

Memory measureMemory();
/// The high-water mark of this process's own memory. The rusage figures start from the parent's, whatever the child
/// does after its exec.
double peakMegabytes();

}  // namespace bench
