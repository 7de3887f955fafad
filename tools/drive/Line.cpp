/*
 * Splits a line of a script into its word and arguments, then checks each argument when a command
 * asks for it. The constructor accepts anything; text() is the gate for a missing argument, and
 * the number readers build on it and on toNumber(). Both kinds of mistake end in a Failure that
 * quotes the script.
 */
#include "drive/Line.h"

#include <charconv>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "drive/Failure.h"

namespace drive {
namespace {

/// A "#" inside a word, as in an address, starts no comment.
std::string withoutComment(const std::string& text) {
    // The added space lets a "#" at the very start match " #" too. "tap 1 # x" leaves " tap 1",
    // and a line of blanks leaves nothing, as npos + 1 is 0.
    const std::string padded = " " + text;
    const std::string kept = padded.substr(0, padded.find(" #"));
    return kept.substr(0, kept.find_last_not_of(" \t\r") + 1);
}

std::optional<double> toNumber(const std::string& text) {
    double value = 0;
    // The whole text must be used up, so "12px" is no number. The bound also turns away infinity
    // and NaN.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::abs(value) < 1e12 ? std::optional(value)
                                                                                              : std::nullopt;
}

}  // namespace

Line::Line(const std::string& text) {
    std::istringstream stream(withoutComment(text));
    std::getline(stream >> word_ >> std::ws, rest_);
    std::istringstream args(rest_);
    args_.assign(std::istream_iterator<std::string>(args), {});
}

bool Line::isNumber(std::size_t index) const {
    return index < count() && toNumber(args_[index]);
}

const std::string& Line::text(std::size_t index) const {
    if (index >= count()) {
        throw Failure("'{}' lacks argument {}", word_, index + 1);
    }
    return args_[index];
}

double Line::number(std::size_t index) const {
    if (const auto value = toNumber(text(index))) {
        return *value;
    }
    throw Failure("'{}' is not a number", text(index));
}

int Line::integer(std::size_t index) const {
    const double value = number(index);
    // The bound comes before the cast, which is undefined for a value that an int cannot hold.
    if (value != std::trunc(value) || std::abs(value) > INT32_MAX) {
        throw Failure("'{}' is not a whole number", text(index));
    }
    return static_cast<int>(value);
}

double Line::fraction(std::size_t index) const {
    const std::string& whole = text(index);
    const std::size_t slash = whole.find('/');
    if (slash == std::string::npos) {
        return number(index);
    }
    const auto above = toNumber(whole.substr(0, slash));
    // A second slash stays in this part and fails there: "1/2/3" leaves "2/3".
    const auto below = toNumber(whole.substr(slash + 1));
    if (!above || !below || *below == 0) {
        throw Failure("'{}' is not a number or a fraction of two", whole);
    }
    return *above / *below;
}

engine::Vec2 Line::point(std::size_t index) const {
    return {static_cast<float>(number(index)), static_cast<float>(number(index + 1))};
}

const std::string& Line::rest() const {
    // Called for its check alone: a word without arguments is a Failure here.
    text(0);
    return rest_;
}

Line Line::from(std::size_t index) const {
    // The index must exist. With "3 tap  ok" as the rest, from(1) skips "3" and parses "tap  ok"
    // as a line of its own.
    text(index);
    std::istringstream stream(rest_);
    for (std::size_t skipped = 0; skipped < index; ++skipped) {
        std::string argument;
        stream >> argument;
    }
    std::string tail;
    std::getline(stream >> std::ws, tail);
    return Line(tail);
}

engine::PixelSize parseSize(const std::string& text) {
    engine::PixelSize size;
    char extra = 0;
    // The extra character matches only if something follows the height, which makes the count 3.
    // So "640x11360" fails instead of passing as 640x1136.
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.width, &size.height, &extra) != 2 || size.width < 1 ||
        size.height < 1) {
        throw Failure("'{}' is not a size like 640x1136", text);
    }
    return size;
}

}  // namespace drive
