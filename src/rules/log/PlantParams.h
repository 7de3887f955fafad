#pragma once

#include <algorithm>
#include <cstdint>

/// The conditions on a log during one step, gathered anew each time from the food, the timed items and the equipment.
class PlantParams {
public:
    /// Chances are counted out of this.
    static constexpr std::uint32_t MaxRate = 1024;

    /// Resets everything but the special wood level.
    void initialize() {
        const int level = specialWoodLevel_;
        *this = {};
        specialWoodLevel_ = level;
    }

    void multiplySpawnTimeRate(float factor) { spawnTimeRate_ *= factor; }
    float getSpawnTimeRate() const { return spawnTimeRate_; }

    void addRareRate(std::uint32_t rate) { rareRate_ = std::min(rareRate_ + rate, MaxRate); }
    void setRareRate(std::uint32_t rate) { rareRate_ = rate; }
    std::uint32_t getRareRate() const { return rareRate_; }

    void setSpecialRareRate(std::uint32_t rate) { specialRareRate_ = rate; }
    std::uint32_t getSpecialRareRate() const { return specialRareRate_; }
    void setSpecialWoodLevel(int level) { specialWoodLevel_ = level; }
    int getSpecialWoodLevel() const { return specialWoodLevel_; }

    /// Mold boosts multiply.
    void addKabiBoostValue(float factor) { moldBoost_ *= factor; }
    float getKabiBoostValue() const { return moldBoost_; }

    void setLifeSupportActive(bool active) { isLifeSupportActive_ = active; }
    bool isLifeSupportActive() const { return isLifeSupportActive_; }

    void addBreedBoostRate(int rate) { breedBoost_ += rate; }
    int getBreedBoostRate() const { return breedBoost_; }

private:
    float spawnTimeRate_ = 1;  ///< divides the food's spawn interval
    std::uint32_t rareRate_ = 0;
    std::uint32_t specialRareRate_ = 0;
    int specialWoodLevel_ = 0;
    float moldBoost_ = 1;  ///< divides the log's mold interval
    bool isLifeSupportActive_ = false;
    int breedBoost_ = 0;
};
