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
};
