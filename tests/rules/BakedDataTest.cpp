// The only rule tests that read the real tables, from the asset folder of the build.

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Entropy.h"
#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"
#include "support/HeadlessPlant.h"

using namespace std::chrono_literals;
using GameEnums::ItemType;

namespace {

// Serves both as the expected size of the table and as the number of silver medals that ends the
// long game.
constexpr std::uint32_t KindCount = 56;

TEST(BakedData, HoldsTheWholeGame) {
    const GameDataManager& data = GameDataManager::getInstance();
    EXPECT_EQ(data.getFunglings().size(), KindCount);
    ASSERT_EQ(data.getItemList(ItemType::Wood).size(), 6u);
    for (std::uint32_t log = 0; log < 6; ++log) {
        // Logs 0 to 2 belong to plant 0 and logs 3 to 5 to plant 1.
        EXPECT_EQ(data.getPlantIdForEquipment(ItemType::Wood, log), log < 3 ? 0 : 1);
        EXPECT_EQ(data.getLibrary(log).size(), 11u);
        EXPECT_EQ(Inventory::getInstance().getGrade(log), 1u);
    }
    for (const auto* room : data.getMuseums()) {
        EXPECT_EQ(room->slots()->size(), 4u);
    }
    for (const ItemType type : {ItemType::Light, ItemType::Humidifier, ItemType::Heater, ItemType::Item}) {
        for (const std::uint32_t id : Inventory::getInstance().getSortedLockedItemIds(type)) {
            EXPECT_NE(data.getItemUnlockString(type, id), "");
        }
    }

    RewardPanelManager& quests = RewardPanelManager::getInstance();
    ASSERT_EQ(quests.getTotalNumberOfPanels(), 100u);
    const HeadlessPlant plant;
    // Panel ids count from 1. No quest may already be fulfilled at the start.
    for (std::uint32_t id = 1; id <= 100; ++id) {
        const auto progress = quests.getProgress(id, {plant.logic});
        EXPECT_LT(progress.value, progress.target) << "quest " << id;
    }
    // Runs to the first index without an entry, so the table may grow without a change here.
    for (int reward = 0; quests.getRewardEntry(reward); ++reward) {
        EXPECT_NE(quests.getRewardTitle(reward), "");
    }
}

/// Plays on the real rules without items or assistance. A visit harvests, runs the shortest food once, harvests
/// again, buys what it can and leaves a long food running.
class ModestPlayer {
public:
    ModestPlayer() { inventory_.setSystemFlag(SystemFlag::TutorialFinished, true); }

    // The absences add up to 24 hours. Each visit also includes a snack of one minute, so a day
    // takes 24 hours and 4 minutes on the clock.
    void playDay() {
        visit(FourHourFood, 4h);
        visit(FourHourFood, 5h);
        visit(FourHourFood, 4h);
        visit(EightHourFood, 11h);
    }

    void snack() {
        feedAndWait(OneMinuteFood, 1min);
        harvest();
        completeQuests();
        shop();
    }

    // Both conditions are needed: completed libraries alone do not end the game while a kind lacks
    // its silver medal.
    bool hasEverything() const {
        return inventory_.getSystemFlag(SystemFlag::AllLibrariesCompleted) &&
               inventory_.getNumberOfSpecificMedals(GameEnums::MedalType::Silver) == KindCount;
    }

private:
    static constexpr int OneMinuteFood = 0;
    static constexpr int FourHourFood = 3;
    static constexpr int EightHourFood = 4;

    // The harvest comes first to collect what grew during the absence. Logs are chosen after the
    // snack, because its shopping may have brought a new log, a higher grade or the second plant.
    void visit(int food, std::chrono::seconds absence) {
        inventory_.getGamePlayStatistics().updateForEntering();
        harvest();
        snack();
        for (int box = 0; box < std::ssize(plants()); ++box) {
            plants_[box]->setEquipment(ItemType::Wood, chooseLog(box));
        }
        feedAndWait(food, absence);
    }

    // Looks up the flag at each call, so a second plant joins as soon as it is available.
    std::span<HeadlessPlant> plants() {
        return std::span(plants_).first(inventory_.getSystemFlag(SystemFlag::SecondLogAvailable) ? 2 : 1);
    }

    // The clock moves once for all plants, between feeding and catching up. That is why stayAway
    // gets no time of its own: advancing the clock per plant would make the second absence longer.
    // The food is counted once too, however many plants eat.
    void feedAndWait(int food, std::chrono::seconds time) {
        for (HeadlessPlant& plant : plants()) {
            plant->resetLastUpdateDate();
            plant->useFood(food);
        }
        inventory_.getGamePlayStatistics().addNumberOfUsingFoods();
        quests_.trigger_FoodUsed();
        engine::Clock::advance(time);
        for (HeadlessPlant& plant : plants()) {
            plant.stayAway(0s);
            quests_.trigger_PlantLogicUpdated(*plant.logic);
        }
    }

    void harvest() {
        for (HeadlessPlant& plant : plants()) {
            for (int slot = 0; slot < PlantLogic::SlotCount; ++slot) {
                plant.tapSlot(slot);
            }
            // Tapping only starts the harvest, so the plant plays on in steps of a tenth of a
            // second until it can save.
            while (!plant->canSave()) {
                plant.play(0.1f);
            }
            plant.play(0.1f);
        }
    }

    void completeQuests() {
        // Brings the panel states up to date before they are read. Each cleared panel is then
        // marked as completed before its reward is asked for.
        quests_.update(0);
        for (std::uint32_t id = 1; id <= quests_.getTotalNumberOfPanels(); ++id) {
            if (quests_.getPanelState(id).isCleared()) {
                quests_.setPanelDispState(id, RewardPanelManager::RewardPanelDispState::Completed);
                quests_.tryToReward();
            }
        }
    }

    /// Cheapest first.
    void shop() {
        // Sorted by price, with room for several offers at the same one. The list is complete
        // before anything is bought, so what a purchase makes available waits for the next
        // shopping.
        std::multimap<int, std::pair<ItemType, std::uint32_t>> offers;
        for (std::size_t list = 0; list < GameEnums::ItemTypeCount; ++list) {
            const auto type = static_cast<ItemType>(list);
            for (const auto* entry : data_.getItemList(type)) {
                if (isWanted(type, *entry)) {
                    offers.insert({entry->price(), {type, entry->id()}});
                }
            }
        }
        for (const auto& [price, offer] : offers) {
            // Nothing here compares the price with the player's means; that is left to develop,
            // and the loop goes on whatever it answers.
            inventory_.develop(offer.first, offer.second, false);
        }
    }

    // Equipment is wanted only for an owned log and only one grade above the present one: a log at
    // grade 1 asks for entries of grade 2, not 3.
    bool isWanted(ItemType type, const GameData::ItemList::ItemEntry& entry) {
        if (type == ItemType::Item) {
            return data_.findItemParam(entry.id())->type() == GameData::ItemParam::Type::Develop;
        }
        return type == ItemType::Wood || (inventory_.getItemState(ItemType::Wood, entry.wood_id()).isOwned() &&
                                          entry.grade() == static_cast<int>(inventory_.getGrade(entry.wood_id())) + 1);
    }

    /// The first log that can still grow a rare kind without its silver medal, else the newest.
    std::uint32_t chooseLog(int box) {
        // Every fitting log overwrites the choice until one lacks silver. With logs 0, 1 and 2
        // owned and only 1 lacking, the answer is 1; with none lacking it is 2.
        std::uint32_t choice = 0;
        for (const std::uint32_t log : inventory_.getSortedOwnedItemIds(ItemType::Wood)) {
            if (data_.getPlantIdForEquipment(ItemType::Wood, log) == box) {
                choice = log;
                if (lacksSilver(log)) {
                    break;
                }
            }
        }
        return choice;
    }

    bool lacksSilver(std::uint32_t log) {
        // Grades count from 1 and the vector from 0, hence the subtraction. Weights and kinds are
        // parallel lists, so one index serves both.
        const auto& rates = *data_.getWoodParam(log).grades()->Get(inventory_.getGrade(log) - 1)->rates_after_key();
        for (std::uint32_t i = 0; i < rates.weights()->size(); ++i) {
            const std::uint32_t kind = rates.fungling_ids()->Get(i);
            const int silver = data_.findMedalParam(data_.findFungling(kind)->rarity())->silver();
            // A kind with weight 0 cannot grow at this grade and must not hold the player on this
            // log.
            if (rates.weights()->Get(i) > 0 &&
                std::cmp_less(inventory_.getNumberOfHarvestsByFunglingId(kind), silver)) {
                return true;
            }
        }
        return false;
    }

    const GameDataManager& data_ = GameDataManager::getInstance();
    Inventory& inventory_ = Inventory::getInstance();
    RewardPanelManager& quests_ = RewardPanelManager::getInstance();
    // The number given to each plant equals its place in the array, which visit relies on when it
    // picks a log by box.
    std::array<HeadlessPlant, 2> plants_{HeadlessPlant(0), HeadlessPlant(1)};
};

TEST(BakedData, FourVisitsADayReachTheEndInThreeToFiveWeeks) {
    // Chance and time are fixed before the player is made, so each run plays the same game.
    engine::Entropy::replay(1);
    engine::Clock::pin(std::chrono::sys_days(2030y / 1 / 7) + 8h);
    ModestPlayer player;

    int minutes = 0;
    // Each snack moves the clock by one minute, so the count of rounds is the time in minutes. The
    // limit ends the loop if nothing is ever developed, and the check below then fails at 15.
    for (; minutes < 15 && Inventory::getInstance().getNumberOfDevelopedEquipments() == 0; ++minutes) {
        player.snack();
    }
    EXPECT_LT(minutes, 15) << "until the first development";

    int days = 0;
    // Without success the loop leaves with 36, which breaks the upper bound of 35 days. Finishing
    // before day 21 fails as well, so rules that became too generous are noticed too.
    for (; days <= 35 && !player.hasEverything(); ++days) {
        player.playDay();
    }
    EXPECT_THAT(days, testing::AllOf(testing::Ge(21), testing::Le(35)));
    std::cout << "first development after " << minutes << " minutes; every kind in the museum after " << days
              << " days, with " << RewardPanelManager::getInstance().getNumberOfCompletedPanels() << " quests\n";
}

}  // namespace
