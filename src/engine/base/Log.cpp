/*
 * Sends lines to standard error through one logger, built on first use, which puts the time and
 * level in front. Content faults are logged as errors and then passed to an observer.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::log {
namespace {

spdlog::logger& logger() {
    // Never destroyed: singletons log while the process exits.
    static auto* const instance = [] {
        auto* created = new spdlog::logger("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        created->set_pattern("%T %l: %v");
        return created;
    }();
    return *instance;
}

spdlog::level::level_enum toSpdlog(Level level) {
    // Indexed by the value of Level, so the order must match that enum: Warning is 1 and gives
    // warn.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

std::function<void(const std::string&)> contentFaultObserver;

}  // namespace

void write(Level level, const std::string& line) {
    logger().log(toSpdlog(level), line);
}

void setThreshold(Level level) {
    logger().set_level(toSpdlog(level));
}

void writeContentFault(const std::string& line) {
    write(Level::Error, line);
    // The observer is optional, and calling an empty std::function would throw.
    if (contentFaultObserver) {
        contentFaultObserver(line);
    }
}

void setContentFaultObserver(std::function<void(const std::string&)> observer) {
    contentFaultObserver = std::move(observer);
}

}  // namespace engine::log
