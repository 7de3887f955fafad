#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "bake/core/Yaml.h"

namespace bake {

class Sources;

/// In the sorted order that the data files need.
inline constexpr std::array<std::string_view, 3> Languages = {"en", "ja", "zhtw"};

/// One text in every language, in the order of `Languages`.
struct LocalizedText {
    /// Reads `{ja: ..., zhtw: ..., en: ...}`, or a single value that is the same in all.
    /// Fails on a missing language, a broken placeholder and placeholders that differ between languages.
    static LocalizedText read(const Yaml& source);

    std::array<std::string, Languages.size()> byLanguage;
    Location where;
};

/// The keyed texts of the files directly in content/text/.
using Texts = std::map<std::string, LocalizedText>;

Texts readTexts(const Sources& sources);

}  // namespace bake
