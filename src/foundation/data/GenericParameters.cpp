/*
 * Copies the tunables into a map keyed by the hash of their names. The file is released when the
 * constructor ends.
 */
#include "foundation/data/GenericParameters.h"

#include "foundation/Hash.h"
#include "foundation/data/GameDataObject.h"
#include "schemas/GenericParameters_generated.h"

GenericParameters::GenericParameters() {
    const GameDataObject<GameData::GenericParameters::Data> file("gd/gp.bin");
    for (const auto* entry : orEmpty(file->entries())) {
        // If two names have the same hash, the first entry stays.
        values_.try_emplace(rktlib::fnv1Hash(flatbuffers::GetStringView(entry->name())), entry->value());
    }
}

float GenericParameters::getValue(std::uint32_t key, float defaultValue) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : defaultValue;
}
