#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>

/// The strings that a queued dialog is made from. They may come from a save, so nothing about them is certain.
using DialogArgs = std::span<const std::string>;

/// The decimal number that argument `index` begins with; nothing when it is absent, no number, or out of range.
template <class Number>
std::optional<Number> numberAt(DialogArgs args, std::size_t index) {
    Number number{};
    if (index >= args.size()) {
        return std::nullopt;
    }
    const std::string& text = args[index];
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) {
        return std::nullopt;
    }
    return number;
}

/// Whether argument `index` is a number other than 0.
inline bool flagAt(DialogArgs args, std::size_t index) {
    return numberAt<int>(args, index).value_or(0) != 0;
}
