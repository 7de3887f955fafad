/*
 * Builds a configured particle system from a baked effect definition. The file variant loads the
 * shared asset and passes its root on to the data variant, which creates the system, gives it
 * picture and emitter, and then settles whether it runs and whether it removes itself. Warming up
 * is a separate step for the caller, made by running ordinary updates in advance.
 */
#include "animation/particles/EffectFactory.h"

#include <algorithm>

#include "animation/AssetPath.h"
#include "animation/CheckedAsset.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "schemas/ParticleEffect_generated.h"

using namespace rktlib::mod;

namespace {

// A warm-up count of 120 thus stands for two seconds.
constexpr float WarmUpStepSeconds = 1.0f / 60;

engine::Vec2 toVec2(const ParticleVector* vector) {
    return {vector->x(), vector->y()};
}

std::array<Varied, 4> toColor(const ParticleColor* base, const ParticleColor* variance) {
    return {{{base->r(), variance->r()},
             {base->g(), variance->g()},
             {base->b(), variance->b()},
             {base->a(), variance->a()}}};
}

// The fade ratios are kept away from 0 and 1 because the particle system divides by the fade-in
// ratio and by one minus the fade-out ratio. A stored fade-in of 0 becomes 0.0001, and a stored
// fade-out of 1 becomes 0.9999.
EmitterParams toEmitter(const ParticleEffectDef& def) {
    return {
        .duration = def.duration(),
        .emissionRate = def.emissionRate(),
        .life = {def.life(), def.lifeVar()},
        .positionVar = toVec2(def.positionVar()),
        .angle = {def.angle(), def.angleVar()},
        .speed = {def.speed(), def.speedVar()},
        .gravity = toVec2(def.gravity()),
        .tangentialAccel = {def.tangentialAccel(), def.tangentialAccelVar()},
        .rotationIsDir = def.rotationIsDir(),
        .startSize = {def.startSize(), def.startSizeVar()},
        .endSize = {def.endSize(), def.endSizeVar()},
        .startColor = toColor(def.startColor(), def.startColorVar()),
        .endColor = toColor(def.endColor(), def.endColorVar()),
        .startSpin = {def.startSpin(), def.startSpinVar()},
        .endSpin = {def.endSpin(), def.endSpinVar()},
        .fadeEnabled = def.fadeEnabled(),
        .fadeInRatio = std::max(def.fadeInRatio(), EmitterParams::MinFadeInRatio),
        .fadeOutRatio = std::min(def.fadeOutRatio(), EmitterParams::MaxFadeOutRatio),
    };
}

}  // namespace

QuadParticleSystem* EffectFactory::createParticleFromFile(const std::string& path, EffectPositionType positionType,
                                                          bool startEndless) {
    // The local pointer keeps the definition alive while the system is built from it.
    const ParticleAsset::Ptr asset = ParticleAsset::load(path);
    return asset ? createParticleFromData(asset->root(), directoryOf(path), positionType, startEndless) : nullptr;
}

QuadParticleSystem* EffectFactory::createParticleFromData(const ParticleEffectDef& definition,
                                                          const std::string& directory, EffectPositionType positionType,
                                                          bool startEndless) {
    const std::string texturePath = directory + definition.texture()->file()->str();
    auto* system = QuadParticleSystem::createWithTotalParticles(definition.maxParticles());
    if (system == nullptr) {
        engine::log::contentFault("An effect on {} asks for {} particles", texturePath, definition.maxParticles());
        return nullptr;
    }
    const ParticleRect& rect = *definition.texture()->rect();
    system->setTextureWithRect(engine::TextureCache::getInstance().addImage(texturePath),
                               {rect.x(), rect.y(), rect.width(), rect.height()});
    // The emitter has to be set before the system is stopped below, since `stopSystem` copies the
    // emitter's duration into the elapsed time.
    system->setEmitter(toEmitter(definition));
    system->setPosition(toVec2(definition.position()));
    system->setBlendAdditive(definition.blendAdditive());
    system->setPositionType(get_position_type(positionType));
    if (!system->isEndless() || !startEndless) {
        system->stopSystem();
    }
    // An endless system with sparse births can drop to zero particles between two of them, and
    // `update` would then take it off its parent. Callers may still override this setting.
    system->setAutoRemoveOnFinish(!system->isEndless());
    return system;
}

ParticleSystem::PositionType EffectFactory::get_position_type(EffectPositionType positionType) {
    switch (positionType) {
        case EffectPositionType::Free: return ParticleSystem::PositionType::Free;
        case EffectPositionType::Relative: return ParticleSystem::PositionType::Relative;
        // Values outside the enum can come from a file, so they end here together with Grouped.
        default: return ParticleSystem::PositionType::Grouped;
    }
}

// Many short steps spread the births over time. A single long step would create its particles as
// one batch and age them all by the same amount. A count of zero or less does nothing.
void EffectFactory::warmUpParticleSystem(ParticleSystem& system, int count) {
    for (int step = 0; step < count; ++step) {
        system.update(WarmUpStepSeconds);
    }
}
