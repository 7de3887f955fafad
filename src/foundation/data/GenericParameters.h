#pragma once

#include <cstdint>
#include <unordered_map>

#include "foundation/Singleton.h"

/// The tunables of gd/gp.bin: numbers that balance the game without a change to the rules.
class GenericParameters : public Singleton<GenericParameters> {
public:
    /// Throws GameDataError.
    GenericParameters();

    /// The key is rktlib::fnv1Hash of the tunable's name.
    float getValue(std::uint32_t key, float defaultValue) const;

private:
    std::unordered_map<std::uint32_t, float> values_;
};
