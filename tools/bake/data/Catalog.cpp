/*
 * Keeps named and numbered entries in one vector and looks them up by a linear scan over either
 * field; an entry is appended after both its name and its id are found to be free, so both stay
 * unique.
 */
#include "bake/data/Catalog.h"

namespace bake {

void Catalog::add(Entry entry) {
    if (const Entry* other = find(entry.name)) {
        entry.source.fail("the {} '{}' is already given at {}", noun_, entry.name, other->source.location().toString());
    }
    if (const Entry* other = find(entry.id)) {
        entry.source.fail("the {} '{}' has the same id as '{}'", noun_, entry.name, other->name);
    }
    entries_.push_back(std::move(entry));
}

void Catalog::addAll(const Yaml& map, int lowestId, int highestId) {
    for (const auto& [name, source] : map.entries()) {
        // The short form `name: 7` is its own id, so both forms pass the same range check.
        const Yaml id = source.isMap() ? source["id"] : source;
        add({name, static_cast<int>(id.integer(lowestId, highestId)), source});
    }
}

const Catalog::Entry& Catalog::operator[](const Yaml& name) const {
    const Entry* entry = find(name.string());
    if (!entry) {
        name.fail("unknown {} '{}'", noun_, name.string());
    }
    return *entry;
}

const Catalog::Entry* Catalog::find(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    // The pointer leads into the vector, so a later add may leave it dangling.
    return found == entries_.end() ? nullptr : &*found;
}

const Catalog::Entry* Catalog::find(int id) const {
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace bake
