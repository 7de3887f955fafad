#pragma once

#include <string_view>
#include <vector>

#include "bake/template/Scope.h"

namespace bake {

/// Fills in every `$name` and `$(expression)`. A text that is nothing else gives the value itself, which may be a
/// list or a map.
Yaml substitute(std::string_view text, const Scope& scope, const Location& where);

/// False for nothing, "", false, 0 and an empty list.
bool isTrue(const Yaml& value);

/// The items of a list, or the whole numbers of "first..last".
std::vector<Yaml> loopValues(const Yaml& range);

}  // namespace bake
