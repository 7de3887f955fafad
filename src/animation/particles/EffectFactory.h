#pragma once

#include <cstdint>
#include <string>

#include "animation/particles/QuadParticleSystem.h"

struct ParticleEffectDef;

/// Turns particle effect files into particle systems. A finite one comes back stopped and set to leave its parent
/// when it has run out; an endless one runs at once if `startEndless` says so.
class EffectFactory {
public:
    /// As the files store it: every other value means grouped too.
    enum class EffectPositionType : std::int8_t { Free = 0, Relative = 1, Grouped = 2 };

    /// Null, with a content fault, when the file cannot be used.
    static rktlib::mod::QuadParticleSystem* createParticleFromFile(const std::string& path,
                                                                   EffectPositionType positionType, bool startEndless);
    /// The picture is looked up in the directory. The system keeps nothing that points into the definition.
    static rktlib::mod::QuadParticleSystem* createParticleFromData(const ParticleEffectDef& definition,
                                                                   const std::string& directory,
                                                                   EffectPositionType positionType, bool startEndless);

    /// Runs that many frames, so that an endless effect appears in full flow.
    static void warmUpParticleSystem(rktlib::mod::ParticleSystem& system, int count);

private:
    static rktlib::mod::ParticleSystem::PositionType get_position_type(EffectPositionType positionType);
};
