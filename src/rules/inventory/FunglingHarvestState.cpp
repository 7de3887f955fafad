/*
 * Counts a harvest of one kind and, if that harvest lands on a milestone, sets the milestone's
 * flag and reports it.
 */
#include "rules/inventory/FunglingHarvestState.h"

#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Counting.h"

FunglingHarvestState::Outcome FunglingHarvestState::harvest(bool sparkling) {
    // Counted before the data is looked up, so a kind without thresholds still keeps its count.
    countUp(harvests_);
    if (sparkling) {
        countUp(sparklings_);
    }

    const GameDataManager& data = GameDataManager::getInstance();
    const auto* kind = data.findFungling(id_);
    const auto* medals = kind != nullptr ? data.findMedalParam(kind->rarity()) : nullptr;
    if (medals == nullptr) {
        engine::log::contentFault("Fungling {} has no medal thresholds", id_);
        return Outcome::Nothing;
    }

    struct Milestone {
        std::int32_t harvests;
        Flag flag;
        Outcome outcome;
    };
    const std::array milestones{
        Milestone{1, Flag::Found, Outcome::FirstHarvest},
        Milestone{medals->copper(), Flag::CopperMedal, Outcome::CopperMedal},
        Milestone{medals->silver(), Flag::SilverMedal, Outcome::SilverMedal},
        Milestone{medals->gold(), Flag::GoldMedal, Outcome::GoldMedal},
    };
    for (const Milestone& milestone : milestones) {
        // Tests for equality, not for having passed the threshold: with copper at 10, harvest 10
        // gives the medal and harvest 11 gives Nothing. Where two thresholds are equal, the
        // earlier in the list is taken.
        if (std::cmp_equal(harvests_, milestone.harvests)) {
            setFlag(milestone.flag);
            return milestone.outcome;
        }
    }
    return Outcome::Nothing;
}
