#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/core/Once.h"
#include "bake/core/Yaml.h"

namespace bake {

/// The content folder as it was when the bake began. Paths are relative to it. Safe to use from any thread.
class Sources {
public:
    explicit Sources(std::filesystem::path folder);

    /// The files at any depth below a folder whose names end in `suffix`, sorted.
    std::vector<std::string> list(std::string_view folder, std::string_view suffix) const;
    bool exists(const std::string& path) const { return stamps_.contains(path); }
    std::string read(const std::string& path) const;
    /// Parses each file once.
    Yaml readYaml(const std::string& path) const;

    /// Changes when the file does; empty when it is missing.
    std::string stamp(const std::string& path) const;
    /// Changes when any file does.
    std::string stampOfAll() const;

    /// The first line of a file, as errors name it.
    static Location locate(const std::string& path) { return Location("content/" + path); }

private:
    std::filesystem::path folder_;
    std::map<std::string, std::string> stamps_;
    mutable std::map<std::string, Once<Yaml>> documents_;
};

}  // namespace bake
