#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "animation/CheckedAsset.h"
#include "foundation/Singleton.h"

namespace engine {
class Node;
}

/// Holds the files of the effect list in memory and makes effects from them by name.
class EffectCache : public Singleton<EffectCache> {
public:
    static constexpr const char* EffectListPath = "gd/el.bin";

    /// Call it once, at launch. Of two names that hash alike the first one counts.
    void preloadEffects();

    /// A running effect for the caller to add and place; null for a name that the list lacks. autoRemove makes
    /// particles leave their parent when they have run out; an animation always does.
    engine::Node* createEffect(std::string_view name, bool autoRemove) const;
    engine::Node* createEffect(std::uint32_t nameHash, bool autoRemove) const;

private:
    /// Holds one of the two files.
    struct EffectCacheEntry {
        ParticleAsset::Ptr particles;
        AnimationAsset::Ptr animation;
        std::string directory;
        std::int8_t positionType = 0;
    };

    std::unordered_map<std::uint32_t, EffectCacheEntry> entries_;
};
