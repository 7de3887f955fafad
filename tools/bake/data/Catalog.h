#pragma once

#include <string>
#include <vector>

#include "bake/core/Yaml.h"

namespace bake {

/// Things of one sort, known by name in the content and by number in the game.
class Catalog {
public:
    struct Entry {
        std::string name;
        int id = 0;
        Yaml source;
    };

    /// `noun` names the sort in errors.
    explicit Catalog(std::string noun) : noun_(std::move(noun)) {}

    /// Fails when the name or the id is taken.
    void add(Entry entry);
    /// Adds each `name: {id: ...}` or `name: id` of a map.
    void addAll(const Yaml& map, int lowestId, int highestId = std::numeric_limits<int>::max());

    /// The thing whose name is written at `name`; fails there when there is none.
    const Entry& operator[](const Yaml& name) const;
    const Entry* find(std::string_view name) const;
    const Entry* find(int id) const;

    /// In written order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    int size() const { return static_cast<int>(entries_.size()); }

private:
    std::string noun_;
    std::vector<Entry> entries_;
};

}  // namespace bake
