#pragma once

#include <vector>

class Finger;

/// A screen part that the tutorial's finger can point at. It registers by name with ScriptManager::registerTutor().
class ITutor {
public:
    /// The finger arrives detached, visible and at scale 1. True when this part has attached it.
    virtual bool showFinger(Finger* finger, const std::vector<int>& params) = 0;

protected:
    ~ITutor() = default;

    /// The first parameter says what to point at; -1 without one.
    static int spotOf(const std::vector<int>& params) { return params.empty() ? -1 : params.front(); }
};
