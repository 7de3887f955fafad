#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bake/core/Once.h"
#include "bake/core/Yaml.h"

namespace bake {

class Baker;
class Sources;
class Task;

/// The values and templates of content/templates/, which every source can use. A task depends only on those that it
/// asks for.
class Library {
public:
    static constexpr const char* Values = "let";
    static constexpr const char* Templates = "templates";

    /// Also teaches the baker to tell when a definition has changed.
    static std::shared_ptr<Library> create(Baker& baker);

    explicit Library(const Sources& sources) : sources_(sources) {}

    /// The definition as written. `section` is Values or Templates.
    std::optional<Yaml> find(Task& task, const char* section, const std::string& name);

private:
    using Definitions = std::map<std::string, Yaml>;

    const Definitions& definitions();

    const Sources& sources_;
    Once<Definitions> definitions_;
};

}  // namespace bake
