/*
 * Draws seeds from the system's random device until replay sets up an engine; from then on each
 * seed comes from that engine's sequence.
 */
#include "engine/base/Entropy.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace engine {
namespace {

std::optional<std::mt19937> replayed;

}  // namespace

std::uint32_t Entropy::nextSeed() {
    if (replayed) {
        return static_cast<std::uint32_t>((*replayed)());
    }
    static std::random_device device("/dev/urandom");
    return device();
}

void Entropy::replay(std::uint32_t seed) {
    replayed.emplace(seed);
    std::srand(seed);
}

}  // namespace engine
