#pragma once

#include <cstddef>
#include <vector>

namespace rktlib::mod {

/// The particles of one system: an array of floats for each property, all in one allocation.
class ParticleData {
public:
    enum Property {
        PosX,  ///< from the emitter's origin
        PosY,
        OriginX,  ///< where the emitter stood at the birth
        OriginY,
        ColorR,
        ColorG,
        ColorB,
        ColorA,
        DeltaColorR,
        DeltaColorG,
        DeltaColorB,
        DeltaColorA,
        LifeFactor,  ///< the fade envelope, 0 to 1
        InitialLife,
        Size,  ///< a factor of the picture's size
        DeltaSize,
        Rotation,  ///< degrees, clockwise
        DeltaRotation,
        TimeToLive,
        DirX,
        DirY,
        TangentialAccel,
        PropertyCount
    };

    void init(std::size_t count) {
        capacity_ = count;
        values_.assign(count * PropertyCount, 0);
    }

    float* operator[](int property) { return values_.data() + property * capacity_; }
    const float* operator[](int property) const { return values_.data() + property * capacity_; }

    void copyParticle(int to, int from) {
        for (int property = 0; property < PropertyCount; ++property) {
            (*this)[property][to] = (*this)[property][from];
        }
    }

private:
    std::size_t capacity_ = 0;
    std::vector<float> values_;
};

}  // namespace rktlib::mod
