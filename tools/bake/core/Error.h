#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace bake {

/// A line of a source file.
struct Location {
    Location() = default;
    explicit Location(std::string path, int lineNumber = 1)
        : file(std::make_shared<const std::string>(std::move(path))), line(lineNumber) {}

    std::string toString() const { return file ? fmt::format("{}:{}", *file, line) : "content"; }

    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// A fault in the content, as "file:line: message". It ends the task that met it and fails the bake.
class Error : public std::runtime_error {
public:
    template <class... Args>
    Error(const Location& where, fmt::format_string<Args...> message, Args&&... args)
        : std::runtime_error(where.toString() + ": " + fmt::format(message, std::forward<Args>(args)...)) {}

    /// The same fault with one more line that tells how its place was reached.
    Error(const Error& cause, const Location& where, std::string_view note)
        : std::runtime_error(fmt::format("{}\n    {}: {}", cause.what(), where.toString(), note)) {}
};

}  // namespace bake
