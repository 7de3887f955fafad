#pragma once

/// An effect that can be started and stopped without knowing what it is made of.
class Playable {
public:
    virtual void start() = 0;
    virtual void stop() = 0;

protected:
    ~Playable() = default;
};
