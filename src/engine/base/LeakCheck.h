#pragma once

namespace engine {

/// Under the address sanitizer, looks for leaks at a quiet moment. The checker stops every thread to read it, and
/// its tracer dies now and then on a thread that is starting or ending, as the threads that libraries keep are while
/// a process exits, and the short ones they start for a moment (fontconfig's set-up, a transfer) are soon after their
/// work. So each look first waits, for two seconds at most, until every other thread rests in a wait.
/// Without the sanitizer both do nothing.
class LeakCheck {
public:
    /// Reports what has leaked so far and answers whether anything has; later looks still follow.
    static bool leakedSoFar();

    /// The last look, in place of the one at exit: a process that has leaked ends here with a failure.
    static void atTheEnd();
};

}  // namespace engine
