#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Image.h"

namespace drive {

/// One line of a script: a word and its arguments. An argument that is missing or of the wrong form is a Failure.
class Line {
public:
    explicit Line(const std::string& text);

    /// Empty for a blank line or a comment.
    const std::string& word() const { return word_; }
    std::size_t count() const { return args_.size(); }
    bool isNumber(std::size_t index) const;

    const std::string& text(std::size_t index) const;
    double number(std::size_t index) const;
    double number(std::size_t index, double fallback) const { return index < count() ? number(index) : fallback; }
    int integer(std::size_t index) const;
    /// A number, or a fraction of two, such as 1/60.
    double fraction(std::size_t index) const;
    /// Whether the value lies within the arguments "N [MOST]" from `index` on: from N to MOST, or at N alone.
    bool isInRange(std::size_t index, double value) const {
        return value >= number(index) && value <= number(index + 1, number(index));
    }
    /// From two arguments.
    engine::Vec2 point(std::size_t index) const;
    /// Everything after the word, with its spaces.
    const std::string& rest() const;
    /// The line that the arguments from `index` on make, for a word that runs another.
    Line from(std::size_t index) const;

private:
    std::string word_;
    std::vector<std::string> args_;
    std::string rest_;
};

/// Reads "640x1136".
engine::PixelSize parseSize(const std::string& text);

}  // namespace drive
