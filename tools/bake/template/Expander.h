#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "bake/template/Scope.h"

namespace bake {

class Library;
class Task;

/// Turns one source file with values, expressions, loops, conditions and templates into plain YAML.
class Expander {
public:
    /// `wide` chooses between the sides of every `{tall: ..., wide: ...}`.
    Expander(Task& task, Library& library, bool wide);
    Expander(const Expander&) = delete;
    Expander& operator=(const Expander&) = delete;

    /// The file's entries other than its own `let` and `templates`.
    Yaml expandFile(const Yaml& file);

    /// Fills `scope` with the parameters `declared` (name: default), taking each from `given` when it is there.
    void bindParameters(const Yaml& declared, const Yaml& given, Scope& scope);

    /// The library's values.
    const Scope& globals() const { return globals_; }

    /// Maps merge key by key, and lists under the key "parts" are joined; anything else is replaced.
    static Yaml merge(const Yaml& base, const Yaml& changes);

private:
    using Visit = std::function<void(const Scope&)>;

    Yaml expand(const Yaml& source, const Scope& scope);
    Yaml expandList(const Yaml& source, const Scope& scope);
    Yaml expandBody(const Yaml& source, const Scope& scope);
    Yaml expandEntries(const Yaml& source, const Scope& scope);
    Yaml call(const Yaml& name, const Yaml& arguments);
    /// Visits the scope of each turn of the map's `for` (one without it) that passes its `if`, its `let` filled in.
    void forEachTurn(const Yaml& source, const Scope& scope, const Visit& visit, std::size_t loop = 0);
    void bindValues(const Yaml& values, Scope& scope);
    std::optional<Yaml> findGlobal(const std::string& name);

    Task& task_;
    Library& library_;
    bool wide_;
    Scope globals_;
    Scope fileScope_;
    Yaml fileTemplates_;
    std::map<std::string, std::optional<Yaml>> globalValues_;
    std::map<std::string, std::optional<Yaml>> globalTemplates_;
    int depth_ = 0;
};

}  // namespace bake
