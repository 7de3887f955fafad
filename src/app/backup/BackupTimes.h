#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// The time stamps of backups. The server's look like "2030-01-31T12:00:00Z"; what follows the seconds is ignored.

/// Whether more than `limitMinutes` whole minutes lie between two of the server's stamps, as a BackupResultCode.
int IsIntervalsElapsed(const std::string& previous, const std::string& now, int limitMinutes);

/// "2030-01-31 12:00".
std::string tm_to_time_string_for_display(const std::tm& time);
/// The stamp's own date and time, in no other zone; empty when it is unreadable or holds a line break.
std::string get_local_time_string_from_utc_time_string(const std::string& stamp);
/// In the device's zone; empty when no calendar reaches that far from 1970.
std::string get_local_time_string_from_seconds(std::int64_t seconds);
