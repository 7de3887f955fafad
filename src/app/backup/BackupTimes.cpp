/*
 * Reads the server's time stamps, measures the minutes between two of them and formats times for
 * display. Text that cannot be read gives a result code in the comparison and an empty string in
 * the formatters.
 */
#include "app/backup/BackupTimes.h"

#include <optional>

#include <fmt/format.h>

#include "app/backup/BackupResultCode.h"

namespace {

constexpr int SecondsPerMinute = 60;
// 64 bits wide, so that adding it to a tm_year near the int limit does not overflow.
constexpr std::int64_t FirstYear = 1900;

std::optional<std::tm> readStamp(const std::string& stamp) {
    std::tm time{};
    // strptime leaves whatever follows the seconds unread, so a trailing "Z" is accepted.
    return strptime(stamp.c_str(), "%Y-%m-%dT%H:%M:%S", &time) ? std::optional(time) : std::nullopt;
}

/// Stricter than the reader, which also takes "2030-1-31T9:5:0".
bool hasEveryDigit(std::string_view stamp) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    // Each digit is compared as '0', so "2030-1-31T9:5:0" becomes "0000-0-00T0:0:0" and does not
    // fit the shape.
    return std::ranges::equal(stamp.substr(0, Shape.size()), Shape, {},
                              [](char c) { return c >= '0' && c <= '9' ? '0' : c; });
}

}  // namespace

int IsIntervalsElapsed(const std::string& previous, const std::string& now, int limitMinutes) {
    auto from = readStamp(previous);
    if (!from) {
        return BackupResultCode::PreviousStampUnreadable;
    }
    auto to = readStamp(now);
    if (!to) {
        return BackupResultCode::ServerTimeUnreadable;
    }
    // timegm reads both as UTC, so the device's time zone has no effect. Whole minutes must exceed
    // the limit: with 60, a gap of 60 minutes 59 seconds is TooSoon and 61 minutes passes.
    const std::time_t minutes = (timegm(&*to) - timegm(&*from)) / SecondsPerMinute;
    return minutes > limitMinutes ? BackupResultCode::Success : BackupResultCode::TooSoon;
}

std::string tm_to_time_string_for_display(const std::tm& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", FirstYear + time.tm_year, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min);
}

std::string get_local_time_string_from_utc_time_string(const std::string& stamp) {
    const auto time = readStamp(stamp);
    const bool isReadable = time && hasEveryDigit(stamp) && stamp.find_first_of("\r\n") == stamp.npos;
    return isReadable ? tm_to_time_string_for_display(*time) : "";
}

std::string get_local_time_string_from_seconds(std::int64_t seconds) {
    const std::time_t instant = seconds;
    std::tm time{};
    return localtime_r(&instant, &time) ? tm_to_time_string_for_display(time) : "";
}
