#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

/// The program's log, written to standard error. Safe on any thread.
namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, const std::string& line);
/// Drops the lines below this level.
void setThreshold(Level level);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void writeContentFault(const std::string& line);

/// Reports content that the code counts on and that is missing or malformed: an asset, a part, an animation, a
/// message, a text. The game goes on without it; the driver fails the run.
template <class... Args>
void contentFault(fmt::format_string<Args...> format, Args&&... args) {
    writeContentFault(fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every content fault after it was logged. Set it before other threads start.
void setContentFaultObserver(std::function<void(const std::string&)> observer);

}  // namespace engine::log
