#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace drive {

/// Ends the script at the current line.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace drive
