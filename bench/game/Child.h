#pragma once

#include <string>

namespace bench {

/// The flags that run this program again as a child, for a figure that needs a fresh process.
namespace ChildFlag {
constexpr const char* Bare = "--bare";
constexpr const char* Launch = "--launch";
constexpr const char* Tour = "--tour";
}  // namespace ChildFlag

/// What a child reports.
struct Child {
    double milliseconds = 0;  ///< from the spawn to the report
    double peakMegabytes = 0;
};

/// Runs this program again with `flag`; it reports once its first frame is shown, or once its work is done.
Child spawnSelf(const char* flag, const std::string& dataDirectory);
/// What spawnSelf() reads: the time, and the memory's high-water mark.
void reportToParent();
/// Milliseconds on a clock that the parent and its children share.
double now();

}  // namespace bench
