#pragma once

#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "engine/base/Entropy.h"

/// Dice and pickers. Each owns its engine, seeded through engine::Entropy so that a run can be replayed.
namespace RandomUtils {

/// A fair die with the faces Min to Max.
template <int Min, int Max>
class Dice {
public:
    int operator()() { return range_(engine_); }

private:
    std::uniform_int_distribution<int> range_{Min, Max};
    std::mt19937 engine_{engine::Entropy::nextSeed()};
};

/// Picks among values, each with the chance of its share of the weights.
template <class T>
class WeightedDice {
public:
    WeightedDice() = default;
    explicit WeightedDice(std::vector<T> values) { assign(std::move(values)); }

    /// One weight for each value; their sum must be above zero.
    template <class Weights>
    void assign(std::vector<T> values, const Weights& weights) {
        values_ = std::move(values);
        distribution_ = {std::begin(weights), std::end(weights)};
    }

    /// Makes all the values equally likely.
    void assign(std::vector<T> values) {
        const std::vector<double> weights(values.size(), 1.0);
        assign(std::move(values), weights);
    }

    std::size_t getRandomIndex() { return distribution_(engine_); }
    T getRandomValue() { return values_.at(getRandomIndex()); }

private:
    std::discrete_distribution<std::size_t> distribution_;
    std::vector<T> values_ = std::vector<T>(1);
    std::mt19937 engine_{engine::Entropy::nextSeed()};
};

/// The engine behind getRandomIterator. Main thread only.
inline std::mt19937& getSharedEngine() {
    static std::mt19937 shared{engine::Entropy::nextSeed()};
    return shared;
}

/// Any one element of a range that is not empty.
template <class Iterator>
Iterator getRandomIterator(Iterator first, Iterator last) {
    std::uniform_int_distribution<std::ptrdiff_t> offset(0, std::distance(first, last) - 1);
    return std::next(first, offset(getSharedEngine()));
}

}  // namespace RandomUtils
