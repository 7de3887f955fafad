#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/Analytics.h"

namespace platform {

/// Analytics that never leave the machine: one JSON object a line in analytics.jsonl. A full file takes the place of
/// analytics.old.jsonl, so the two together stay within twice the limit.
class AnalyticsFile final : public Analytics {
public:
    static constexpr std::uintmax_t SizeLimit = 256 * 1024;

    explicit AnalyticsFile(const std::filesystem::path& dataDirectory);

    void registerForPush() override { record("push", "register", {}); }
    void logEvent(const std::string& name, const EventParameters& parameters) override {
        record("event", name, parameters);
    }
    void setUserProperty(const std::string& name, const std::string& value) override {
        record("property", name, {{"value", value}});
    }
    void logAttributionEvent(const std::string& name, const EventParameters& parameters) {
        record("attribution", name, parameters);
    }

private:
    void record(const std::string& type, const std::string& name, const EventParameters& parameters) const;

    std::filesystem::path directory_;
};

}  // namespace platform
