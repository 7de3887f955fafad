#pragma once

#include <random>
#include <utility>
#include <vector>

#include "engine/base/Entropy.h"

/// A weighted picker over a fixed table, for choices that are only for show.
template <class T>
class RandomGenerator {
public:
    RandomGenerator() = default;
    RandomGenerator(std::vector<T> values, const std::vector<float>& weights)
        : values_(std::move(values)), distribution_(weights.begin(), weights.end()) {}

    T selectRandomly() { return values_.at(distribution_(engine_)); }

    /// Uniform in [0, 1), whatever the table.
    float nextFraction() { return std::uniform_real_distribution<float>()(engine_); }

private:
    std::vector<T> values_;
    std::discrete_distribution<std::size_t> distribution_;
    std::mt19937 engine_{engine::Entropy::nextSeed()};
};
