/*
 * Keeps the start of a game and the day of each milestone, and turns them into words and back. The
 * day is worked out from the clock whenever it is asked for.
 */
#include "drive/living/Diary.h"

#include <cstdio>

#include <fmt/format.h>

#include "drive/Line.h"

using engine::Clock;

namespace drive::living {
namespace {

constexpr double SecondsPerHour = 60 * 60;
constexpr double SecondsPerDay = 24 * SecondsPerHour;

}  // namespace

Diary::Diary(const Line& line, std::size_t skip) {
    start_ = Clock::TimePoint(std::chrono::seconds(line.integer(skip)));
    quietDays_ = line.integer(skip + 1);
    // The rest are pairs of milestone and day, and a last word without a partner is ignored.
    for (std::size_t index = skip + 2; index + 1 < line.count(); index += 2) {
        days_[line.text(index)] = line.integer(index + 1);
    }
}

std::string Diary::words() const {
    // The order must match the constructor: "1000 2 bloom 3" is a start at 1000 s, two quiet days,
    // and bloom on day 3.
    std::string text = fmt::format(
        "{} {}", std::chrono::duration_cast<std::chrono::seconds>(start_.time_since_epoch()).count(), quietDays_);
    for (const auto& [milestone, day] : days_) {
        text += fmt::format(" {} {}", milestone, day);
    }
    return text;
}

double Diary::secondsSinceStart() const {
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

int Diary::day() const {
    // 90000 s are 1.04 days, cut to 1, which makes it day 2.
    return static_cast<int>(secondsSinceStart() / SecondsPerDay) + 1;
}

double Diary::hours() const {
    return secondsSinceStart() / SecondsPerHour;
}

void Diary::note(const std::string& milestone, bool reached) {
    if (reached && !days_.contains(milestone)) {
        days_[milestone] = day();
        fmt::print("day {:>3} ({:6.2f} h): {}\n", day(), hours(), milestone);
        std::fflush(stdout);
    }
}

void Diary::closeDay(const std::string& figures, bool isNew) {
    fmt::print("day {:>3} end: {}{}\n", day(), figures, isNew ? "" : "  (nothing new)");
    std::fflush(stdout);
    // Adds one for a day without news; a day with news does not reset the count.
    quietDays_ += !isNew;
}

}  // namespace drive::living
