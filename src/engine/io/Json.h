#pragma once

#include <optional>
#include <string>

#include <picojson.h>

namespace engine {

/// Parses a short JSON text that came over the network. Nothing when it is not JSON, or when it holds so many arrays
/// and objects that their nesting could overflow the stack.
std::optional<picojson::value> parseUntrustedJson(const std::string& text);

}  // namespace engine
