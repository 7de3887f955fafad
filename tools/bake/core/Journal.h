#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace bake {

/// What the last bake read and wrote, kept beside the asset folder.
struct Journal {
    /// A kind of thing and a name: ("file", "data/logs.yaml"), ("sound", "decide").
    using Name = std::pair<std::string, std::string>;

    /// The kind under which a task's outputs are defined.
    static constexpr const char* Asset = "asset";

    struct Record {
        bool succeeded = false;
        std::map<Name, std::string> inputs;  ///< with the stamp each had
        std::set<Name> definitions;
        std::map<Name, std::string> references;  ///< with the place of the first of each
    };

    /// Empty when the file is missing.
    static Journal load(const std::filesystem::path& path);
    bool save(const std::filesystem::path& path) const;

    std::string programStamp;
    std::string contentStamp;
    std::map<std::string, Record> tasks;
};

}  // namespace bake
