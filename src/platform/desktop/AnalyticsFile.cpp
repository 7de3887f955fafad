/*
 * Turns each analytics call into one line of JSON with a UTC time and appends it to a log file of
 * limited size. Before a line would push the file past the limit, the file is moved aside and a
 * new one begins.
 */
#include "platform/desktop/AnalyticsFile.h"

#include <fmt/chrono.h>
#include <picojson.h>

#include "engine/base/Clock.h"
#include "engine/io/Files.h"

namespace platform {

// Made absolute at once, so a later change of the working directory does not move the log.
AnalyticsFile::AnalyticsFile(const std::filesystem::path& dataDirectory)
    : directory_(std::filesystem::absolute(dataDirectory)) {}

void AnalyticsFile::record(const std::string& type, const std::string& name, const EventParameters& parameters) const {
    using picojson::value;
    picojson::object parameterValues;
    for (const auto& [key, text] : parameters) {
        parameterValues[key] = value(text);
    }
    const std::tm time = fmt::gmtime(engine::Clock::toTimeT(engine::Clock::now()));
    const picojson::object entry = {{"time", value(fmt::format("{:%FT%TZ}", time))},
                                    {"type", value(type)},
                                    {"name", value(name)},
                                    {"parameters", value(parameterValues)}};
    const std::string line = value(entry).serialize() + '\n';

    const std::filesystem::path file = directory_ / "analytics.jsonl";
    std::error_code error;
    // The new line counts too: with 262,100 bytes in the file, a line of 100 would pass 262,144,
    // so the file is moved first. A file that does not exist yet sets the error and skips this.
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size + line.size() > SizeLimit) {
        std::filesystem::rename(file, directory_ / "analytics.old.jsonl", error);
        // Without the move the entry is dropped, which keeps the file within its limit.
        if (error) {
            return;
        }
    }
    engine::Files::append(file, engine::asBytes(line));
}

}  // namespace platform
