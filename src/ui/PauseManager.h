#pragma once

#include "foundation/Singleton.h"

/// Counts who holds the game still. A pause stops the simulation; a forced pause also holds back every queued event.
class PauseManager : public Singleton<PauseManager> {
public:
    void pause() { ++pauseCount_; }
    void resume() { --pauseCount_; }
    void forcePause() { ++forcePauseCount_; }
    void forceResume() { --forcePauseCount_; }

    bool isPaused() const { return pauseCount_ > 0 || isForcePaused(); }
    bool isForcePaused() const { return forcePauseCount_ > 0; }
    /// Every pause has been ended, and none twice.
    bool isBalanced() const { return pauseCount_ == 0 && forcePauseCount_ == 0; }

private:
    int pauseCount_ = 0;
    int forcePauseCount_ = 0;
};
