/*
 * Loads every usable file of the effect list at launch and later builds running effects from the
 * shared assets. Entries are keyed by the hash of their name, so lookups by text and by hash meet
 * in the same map. An entry's kind decides whether an animation node or a particle system is made.
 */
#include "animation/effects/EffectCache.h"

#include "animation/AssetPath.h"
#include "animation/effects/AnimationEffect.h"
#include "animation/particles/EffectFactory.h"
#include "engine/base/Log.h"
#include "foundation/Hash.h"
#include "schemas/EffectList_generated.h"

namespace {

// Every other kind in the list is read as an animation.
constexpr int ParticleKind = 0;

}  // namespace

void EffectCache::preloadEffects() {
    const EffectListAsset::Ptr list = EffectListAsset::read(EffectListPath);
    if (!list) {
        return;
    }
    for (const EffectListEntry* listed : *list->root().entries()) {
        const std::string path = listed->path()->str();
        EffectCacheEntry entry{.directory = directoryOf(path), .positionType = listed->positionType()};
        if (listed->kind() == ParticleKind) {
            entry.particles = ParticleAsset::load(path);
        } else {
            entry.animation = AnimationAsset::load(path);
        }
        // An entry is stored only with a loaded file, so `createEffect` can take the particles as
        // present when there is no animation.
        if (entry.particles || entry.animation) {
            entries_.emplace(rktlib::fnv1Hash(listed->name()->string_view()), std::move(entry));
        }
    }
}

engine::Node* EffectCache::createEffect(std::string_view name, bool autoRemove) const {
    engine::Node* effect = createEffect(rktlib::fnv1Hash(name), autoRemove);
    if (effect == nullptr) {
        engine::log::contentFault("{} has no effect \"{}\"", EffectListPath, name);
    }
    return effect;
}

engine::Node* EffectCache::createEffect(std::uint32_t nameHash, bool autoRemove) const {
    const auto found = entries_.find(nameHash);
    if (found == entries_.end()) {
        return nullptr;
    }
    const EffectCacheEntry& entry = found->second;
    if (entry.animation) {
        return AnimationEffect::create(entry.animation, entry.directory);
    }
    // With false as the last argument the system comes back stopped, even an endless one. That
    // leaves room to replace the factory's own auto-remove setting with the caller's before
    // `start` runs.
    auto* system = EffectFactory::createParticleFromData(entry.particles->root(), entry.directory,
                                                         EffectFactory::EffectPositionType{entry.positionType}, false);
    if (system != nullptr) {
        system->setAutoRemoveOnFinish(autoRemove);
        system->start();
    }
    return system;
}
