#pragma once

#include <string>

#include <fmt/format.h>

#include "foundation/Singleton.h"
#include "foundation/data/GameDataObject.h"

namespace GameData::StringTable {
struct Data;
}

/// The texts of gd/st.bin, by upper-case key.
class StringTableData : public Singleton<StringTableData> {
public:
    /// Throws GameDataError.
    StringTableData();

    /// The key's text in the language in force, each "{}" filled with the next argument. A missing text is a content
    /// fault and comes back empty; one that does not fit its arguments throws fmt::format_error.
    template <class... Args>
    static std::string getString(const std::string& key, const Args&... args) {
        return getInstance().format(key, fmt::make_format_args(args...));
    }

    /// For keys that need not exist.
    static bool hasString(const std::string& key);

private:
    std::string format(const std::string& key, fmt::format_args args) const;

    GameDataObject<GameData::StringTable::Data> table_;
};
