/*
 * Simulates particles held as parallel float arrays, where the living ones fill the first
 * `particleCount_` places of every array. Each update first emits, then ages all particles and
 * closes the gaps left by dead ones, and only then moves, colours, fades, resizes and turns the
 * rest before the quads are rebuilt. Births append at the end and deaths move the last living
 * particle forward, so indexes are not stable from one frame to the next.
 */
#include "animation/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>

namespace rktlib::mod {

using enum ParticleData::Property;

namespace {

// At 22 floats a particle, this limit keeps one system's arrays to 88 MiB.
constexpr int MaxTotalParticles = 1 << 20;
// Loops over the channels add 0 to 3 to `ColorR` and `DeltaColorR`, so each group must stay
// consecutive and in the same order in the property enum.
constexpr int ColorChannels = 4;
/// After the animations, which move and restart the emitters.
constexpr int UpdatePriority = 1;
constexpr float ShortestLength = 2e-37f;
/// A particle's rotation is clockwise from straight up; a direction's angle is counter-clockwise from the right.
constexpr float UpFromRightDegrees = 90;

/// One step of a linear congruential generator: cheap, and even enough for sparks.
constexpr std::uint32_t SpreadMultiplier = 134775813U;
constexpr std::uint32_t SpreadIncrement = 1;
/// The low bits of the state that a draw reads, and half their range, which maps them onto -1 to 1.
constexpr std::uint32_t SpreadBits = 0x7FFF;
constexpr float HalfSpreadRange = 16384;

/// The draws of one batch of births.
class Spread {
public:
    // The state wraps around as unsigned arithmetic. Low bits of 0 give the factor -1, 16384 gives
    // 0 and 32767 just under 1, so base 10 with variance 2 yields 8 up to almost 12.
    float operator()(Varied value) {
        seed_ = seed_ * SpreadMultiplier + SpreadIncrement;
        return value.base + value.variance * (static_cast<float>(seed_ & SpreadBits) / HalfSpreadRange - 1);
    }

private:
    std::uint32_t seed_ = static_cast<std::uint32_t>(std::rand());
};

// Age is the share of life already spent. With ratios 0.2 and 0.8, an age of 0.1 gives 0.5, ages
// from 0.2 to 0.8 give 1, and 0.9 gives 0.5 again.
float getFadeFactor(const EmitterParams& emitter, float age) {
    if (age < emitter.fadeInRatio) {
        return age / emitter.fadeInRatio;
    }
    return age > emitter.fadeOutRatio ? (1 - age) / (1 - emitter.fadeOutRatio) : 1;
}

}  // namespace

bool ParticleSystem::initWithTotalParticles(int count) {
    if (count < 0 || count > MaxTotalParticles) {
        return false;
    }
    totalParticles_ = count;
    particles_.init(count);
    return true;
}

// The old particles are only marked dead; the next `update` removes them after its emission, which
// still counts their places as taken.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    std::fill_n(particles_[TimeToLive], particleCount_, 0.0f);
}

// Only the births end here; living particles play out their lives. Clearing the counter keeps a
// later restart from paying out births owed from before.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = emitter_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate(UpdatePriority);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float seconds) {
    emit(seconds);

    // Taken after the emission, so particles born in this update count. A system that has not yet
    // emitted anything is not mistaken for one that has run out.
    const bool hadParticles = particleCount_ > 0;
    for (float& timeToLive : std::span(particles_[TimeToLive], particleCount_)) {
        timeToLive -= seconds;
    }
    removeDeadParticles();
    if (hadParticles && particleCount_ == 0 && autoRemoveOnFinish_) {
        unscheduleUpdate();
        removeFromParent();
        // Leaving the parent may release the last reference, so nothing of this object may be
        // touched afterwards.
        return;
    }

    moveParticles(seconds);
    for (int channel = 0; channel < ColorChannels; ++channel) {
        advance(ColorR + channel, DeltaColorR + channel, seconds);
    }
    updateFade();
    advance(Size, DeltaSize, seconds);
    // The last step before death can overshoot an end size of zero, and a negative size would turn
    // the quad inside out.
    for (float& size : std::span(particles_[Size], particleCount_)) {
        size = std::max(size, 0.0f);
    }
    advance(Rotation, DeltaRotation, seconds);
    updateParticleQuads();
}

void ParticleSystem::emit(float seconds) {
    if (!active_ || emitter_.emissionRate == 0) {
        return;
    }
    const float interval = 1 / emitter_.emissionRate;
    const int freeSlots = totalParticles_ - particleCount_;
    // While every place is taken the counter stands still, so a full system does not save up a
    // burst for when places become free.
    if (freeSlots > 0) {
        emitCounter_ = std::max(emitCounter_ + seconds, 0.0f);
    }
    if (const float owed = emitCounter_ / interval; owed >= 1) {
        // At 50 births a second the interval is 0.02, so a counter of 0.05 owes 2.5: two are born
        // and about 0.01 remains. Limiting to the free places before the cast also keeps a huge
        // debt within the range of int.
        const int count = static_cast<int>(std::min(owed, static_cast<float>(freeSlots)));
        addParticles(count);
        emitCounter_ -= interval * static_cast<float>(count);
    }

    elapsed_ = std::max(elapsed_ + seconds, 0.0f);
    if (!isEndless() && emitter_.duration < elapsed_) {
        stopSystem();
    }
}

void ParticleSystem::addParticles(int count) {
    count = std::min(count, totalParticles_ - particleCount_);
    if (count < 1) {
        return;
    }
    // With three living particles and two births, `first` is 3 and the new ones take places 3 and
    // 4.
    const int first = std::exchange(particleCount_, particleCount_ + count);
    const auto fill = [&](int property, auto valueOf) {
        for (int i = first; i < particleCount_; ++i) {
            particles_[property][i] = valueOf(i);
        }
    };
    // Gives the change per second that reaches the end value at death: from 0.2 to 1 over 4
    // seconds is 0.2. It reads the life and the start value, so both must be filled before the
    // rate. A life of zero gives no change instead of a division by zero.
    const auto rateTo = [&](float end, int property, int i) {
        const float life = particles_[TimeToLive][i];
        return life > 0 ? (end - particles_[property][i]) / life : 0;
    };
    const EmitterParams& e = emitter_;
    Spread draw;

    fill(TimeToLive, [&](int) { return std::max(draw(e.life), 0.0f); });
    fill(PosX, [&](int) { return draw({0, e.positionVar.x}); });
    fill(PosY, [&](int) { return draw({0, e.positionVar.y}); });
    for (int c = 0; c < ColorChannels; ++c) {
        fill(ColorR + c, [&](int) { return std::clamp(draw(e.startColor[c]), 0.0f, 1.0f); });
    }
    for (int c = 0; c < ColorChannels; ++c) {
        fill(DeltaColorR + c,
             [&](int i) { return rateTo(std::clamp(draw(e.endColor[c]), 0.0f, 1.0f), ColorR + c, i); });
    }
    // `updateFade` sets the real factor later in the same update.
    fill(LifeFactor, [](int) { return 0.0f; });
    fill(InitialLife, [&](int i) { return particles_[TimeToLive][i]; });
    fill(Size, [&](int) { return std::max(draw(e.startSize), 0.0f); });
    fill(DeltaSize, [&](int i) {
        return e.endSize.base == EmitterParams::KeepSize ? 0 : rateTo(std::max(draw(e.endSize), 0.0f), Size, i);
    });
    fill(Rotation, [&](int) { return draw(e.startSpin); });
    fill(DeltaRotation, [&](int) { return draw(e.endSpin); });
    const engine::Vec2 origin = getBirthOrigin();
    fill(OriginX, [&](int) { return origin.x; });
    fill(OriginY, [&](int) { return origin.y; });
    fill(TangentialAccel, [&](int) { return draw(e.tangentialAccel); });

    for (int i = first; i < particleCount_; ++i) {
        const float angle = engine::toRadians(draw(e.angle));
        const float speed = draw(e.speed);
        particles_[DirX][i] = std::cos(angle) * speed;
        particles_[DirY][i] = std::sin(angle) * speed;
        if (e.rotationIsDir) {
            // Replaces the start spin drawn above. A direction to the right, angle 0, gives 90
            // degrees clockwise, and straight up gives 0. Taking the angle from the velocity makes
            // a negative speed turn the picture around as well.
            particles_[Rotation][i] =
                UpFromRightDegrees - engine::toDegrees(std::atan2(particles_[DirY][i], particles_[DirX][i]));
        }
    }
}

// The result is stored with each particle at birth, so a later move of the emitter does not alter
// it. Grouped particles store zero.
engine::Vec2 ParticleSystem::getBirthOrigin() const {
    switch (positionType_) {
        case PositionType::Free: return convertToWorldSpace({});
        case PositionType::Relative: return getPosition();
        case PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::removeDeadParticles() {
    const float* timeToLive = particles_[TimeToLive];
    for (int i = 0; i < particleCount_; ++i) {
        if (timeToLive[i] > 0) {
            continue;
        }
        // Drops dead particles off the end, then moves the last living one into the gap. Remaining
        // times of 3, 0, 2, 0 become 3, 2 with a count of two. If nothing living follows, the
        // count ends at `i` and the copy is onto itself.
        do {
            --particleCount_;
        } while (particleCount_ > i && timeToLive[particleCount_] <= 0);
        particles_.copyParticle(i, particleCount_);
    }
}

void ParticleSystem::moveParticles(float seconds) {
    const float* x = particles_[PosX];
    const float* y = particles_[PosY];
    const float* tangential = particles_[TangentialAccel];
    float* dirX = particles_[DirX];
    float* dirY = particles_[DirY];
    for (int i = 0; i < particleCount_; ++i) {
        const float length = std::sqrt(x[i] * x[i] + y[i] * y[i]);
        // A particle at the origin has no direction to be tangential to, so it gets gravity alone
        // and no division by zero.
        const float toUnit = length < ShortestLength ? 0 : 1 / length;
        // The tangential pull is at right angles to the line from the origin: at (3, 4) with a
        // strength of 10 it is (-8, 6), counter-clockwise. Velocities change before positions, so
        // this step already moves with the new ones.
        dirX[i] += (emitter_.gravity.x - y[i] * toUnit * tangential[i]) * seconds;
        dirY[i] += (emitter_.gravity.y + x[i] * toUnit * tangential[i]) * seconds;
    }
    advance(PosX, DirX, seconds);
    advance(PosY, DirY, seconds);
}

void ParticleSystem::updateFade() {
    const float* timeToLive = particles_[TimeToLive];
    const float* initialLife = particles_[InitialLife];
    float* factor = particles_[LifeFactor];
    for (int i = 0; i < particleCount_; ++i) {
        // Dead particles must be gone by now: one born with no life would divide by an initial
        // life of zero.
        factor[i] = emitter_.fadeEnabled ? getFadeFactor(emitter_, 1 - timeToLive[i] / initialLife[i]) : 1;
    }
}

void ParticleSystem::advance(int property, int rate, float seconds) {
    float* values = particles_[property];
    const float* rates = particles_[rate];
    for (int i = 0; i < particleCount_; ++i) {
        values[i] += rates[i] * seconds;
    }
}

}  // namespace rktlib::mod
