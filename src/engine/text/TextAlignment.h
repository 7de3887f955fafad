#pragma once

namespace engine {

/// Where the lines of a text sit in its box, across and down.
enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

}  // namespace engine
