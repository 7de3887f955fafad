#pragma once

#include <map>
#include <string>

#include "engine/base/Clock.h"

namespace drive {
class Line;
}

namespace drive::living {

/// The milestones of a game played from its start, each with the day on which it fell. It travels across a restart as
/// the words of a line.
class Diary {
public:
    explicit Diary(engine::Clock::TimePoint start) : start_(start) {}
    /// From the words that words() gave, after the first `skip` of the line.
    Diary(const Line& line, std::size_t skip);
    std::string words() const;

    /// Counted from 1 on the day of the start.
    int day() const;
    double hours() const;

    /// Writes the milestone down, and prints it, the first time it is reached.
    void note(const std::string& milestone, bool reached);
    bool has(const std::string& milestone) const { return days_.contains(milestone); }

    /// Prints the day's figures, once a day, and whether anything was new on it.
    void closeDay(const std::string& figures, bool isNew);
    int quietDays() const { return quietDays_; }

private:
    double secondsSinceStart() const;

    engine::Clock::TimePoint start_;
    std::map<std::string, int> days_;
    int quietDays_ = 0;
};

}  // namespace drive::living
