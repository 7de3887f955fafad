#pragma once

#include "animation/Playable.h"
#include "animation/particles/EmitterParams.h"
#include "animation/particles/ParticleData.h"
#include "engine/scene/Node.h"

namespace rktlib::mod {

/// Emits particles into a fixed number of slots and moves them. It allocates nothing once it is made.
/// QuadParticleSystem draws them.
class ParticleSystem : public engine::Node, public Playable {
public:
    /// What a particle does when the emitter moves.
    enum class PositionType {
        Free,      ///< stays where it is in the world
        Relative,  ///< stays where it is in the emitter's parent
        Grouped,   ///< moves along
    };

    void setEmitter(const EmitterParams& emitter) { emitter_ = emitter; }
    const EmitterParams& getEmitter() const { return emitter_; }
    bool isEndless() const { return emitter_.duration == EmitterParams::Endless; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    /// The system then leaves its parent for good when its last particle dies.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    /// Emits from the beginning; the particles that are alive go at the next update.
    void resetSystem();
    /// Ends the emission; the particles that are alive play out.
    void stopSystem();
    void start() override { resetSystem(); }
    void stop() override { stopSystem(); }
    bool isActive() const { return active_; }

    /// At most as many as there are free slots.
    void addParticles(int count);
    int getTotalParticles() const { return totalParticles_; }
    /// The living particles fill the first slots, in no lasting order.
    int getParticleCount() const { return particleCount_; }
    const ParticleData& getParticles() const { return particles_; }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

protected:
    /// False for a count that is negative or absurd.
    bool initWithTotalParticles(int count);
    /// Called at the end of each step.
    virtual void updateParticleQuads() {}

private:
    void emit(float seconds);
    engine::Vec2 getBirthOrigin() const;
    void removeDeadParticles();
    void moveParticles(float seconds);
    void updateFade();
    /// Adds one step of a rate to a property of every living particle.
    void advance(int property, int rate, float seconds);

    EmitterParams emitter_;
    PositionType positionType_ = PositionType::Free;
    bool autoRemoveOnFinish_ = false;
    bool active_ = true;
    float elapsed_ = 0;
    float emitCounter_ = 0;  ///< seconds of emission that are owed
    int totalParticles_ = 0;
    int particleCount_ = 0;
    ParticleData particles_;
};

}  // namespace rktlib::mod
