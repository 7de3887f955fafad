#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/Yaml.h"

namespace bake {

/// The names that an expression can see. A scope must not outlive the one that it lies in.
class Scope {
public:
    using Fallback = std::function<std::optional<Yaml>(const std::string& name)>;

    explicit Scope(Fallback fallback) : fallback_(std::move(fallback)) {}
    explicit Scope(const Scope* outer) : outer_(outer) {}

    void set(std::string name, Yaml value) { values_.push_back({std::move(name), std::move(value)}); }

    std::optional<Yaml> find(const std::string& name) const {
        for (auto entry = values_.rbegin(); entry != values_.rend(); ++entry) {
            if (entry->key == name) {
                return entry->value;
            }
        }
        return outer_ ? outer_->find(name) : fallback_(name);
    }

private:
    const Scope* outer_ = nullptr;
    Fallback fallback_;
    std::vector<Yaml::Entry> values_;
};

}  // namespace bake
