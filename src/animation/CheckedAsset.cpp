/*
 * Reads baked FlatBuffers files, verifies them once and shares the bytes as immutable assets.
 * `load` adds a cache in front of `read`, which passes the bytes to `fromBytes`, where every asset
 * is checked before it is constructed. `root` therefore reads the buffer without verifying it
 * again.
 */
#include "animation/CheckedAsset.h"

#include <string_view>
#include <unordered_map>

#include "animation/player/AnimationFileCheck.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "schemas/AnimationFile_generated.h"
#include "schemas/EffectList_generated.h"
#include "schemas/ParticleEffect_generated.h"

namespace {

template <class Root>
std::string_view findFault(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        return "it is missing or empty";
    }
    // The null identifier means that no file identifier is compared, only the structure against
    // the schema.
    if (!flatbuffers::Verifier(bytes.data(), bytes.size()).VerifyBuffer<Root>(nullptr)) {
        return "it is damaged or of another format";
    }
    // This check follows the verifier because it already reads through the root, which needs valid
    // offsets.
    if constexpr (std::is_same_v<Root, RKTLib::AnimationFile>) {
        return findAnimationFileFault(*flatbuffers::GetRoot<Root>(bytes.data()));
    }
    return {};
}

template <class Root>
auto& cache() {
    // Each root type gets a map of its own, so the same path under two types makes two entries.
    static std::unordered_map<std::string, typename CheckedAsset<Root>::Ptr> assets;
    return assets;
}

}  // namespace

template <class Root>
CheckedAsset<Root>::CheckedAsset(std::string path, std::vector<std::uint8_t> bytes)
    : path_(std::move(path)), bytes_(std::move(bytes)) {}

template <class Root>
auto CheckedAsset<Root>::load(const std::string& path) -> Ptr {
    Ptr& asset = cache<Root>()[path];
    // A failed read leaves null in the map, so the next call for that path tries the file again.
    if (!asset) {
        asset = read(path);
    }
    return asset;
}

template <class Root>
auto CheckedAsset<Root>::read(const std::string& path) -> Ptr {
    return fromBytes(path, engine::Files::read(path).value_or(engine::Bytes()));
}

template <class Root>
auto CheckedAsset<Root>::fromBytes(std::string path, std::vector<std::uint8_t> bytes) -> Ptr {
    if (const std::string_view fault = findFault<Root>(bytes); !fault.empty()) {
        engine::log::contentFault("Cannot use {}: {}", path, fault);
        return nullptr;
    }
    return Ptr(new CheckedAsset(std::move(path), std::move(bytes)));
}

template <class Root>
void CheckedAsset<Root>::clearCache() {
    cache<Root>().clear();
}

template <class Root>
const Root& CheckedAsset<Root>::root() const {
    return *flatbuffers::GetRoot<Root>(bytes_.data());
}

// The member templates are defined only in this source file, so another root type needs a line
// here to link.
template class CheckedAsset<RKTLib::AnimationFile>;
template class CheckedAsset<EffectList>;
template class CheckedAsset<ParticleEffectDef>;
