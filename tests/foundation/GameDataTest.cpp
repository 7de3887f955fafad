/*
 * Checks the answers worked out from the game's data tables: which kinds, woods and equipment
 * belong together, goals and unlock texts, spawn rates, tunables and picture paths. A test game
 * provides small tables, and a test changes a row or a whole file before asking for the result.
 * Most unknown ids get an empty answer, but some lookups throw, and both are pinned down here.
 * Progress in the inventory plays a part too, as a harvest can switch the rates in use.
 */
#include <gmock/gmock.h>

#include "foundation/Hash.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/GenericParameters.h"
#include "foundation/data/TexturePathUtils.h"
#include "foundation/data/WoodParamUtils.h"
#include "rules/inventory/Inventory.h"
#include "support/TestGame.h"

using GameEnums::ItemType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameDataTables : public testing::Test {
protected:
    // Static, so that it can be handed over as a plain callable where a test expects loading to
    // throw.
    static GameDataManager& data() { return GameDataManager::getInstance(); }

    TestGame game;
};

TEST_F(GameDataTables, KindsAreIndexedByWoodMuseumAndPlant) {
    EXPECT_THAT(data().getWoodIdsForFunglingId(1), ElementsAre(0, 1, 3));
    EXPECT_THAT(data().getMuseumIdsForFunglingId(3), ElementsAre(1, 2));
    EXPECT_EQ(data().getPlantIdByFunglingId(6), 0);
    EXPECT_EQ(data().getPlantIdByFunglingId(1), 1) << "the last wood that lists a kind decides";
    EXPECT_EQ(data().getWoodIdFromLibCode("S"), 3u);
    EXPECT_EQ(data().getFunglingCode(1, 6), "B-03");

    EXPECT_THAT(data().getWoodIdsForFunglingId(99), IsEmpty());
    EXPECT_EQ(data().getPlantIdByFunglingId(99), GameDataManager::UnknownPlantId);
    EXPECT_EQ(data().getWoodIdFromLibCode("Z"), std::nullopt);
    // A known wood without a code for the kind gives an empty text, while the unknown wood below
    // throws.
    EXPECT_EQ(data().getFunglingCode(0, 6), "");
    EXPECT_THROW(data().getFunglingCode(99, 1), std::out_of_range);
}

TEST_F(GameDataTables, EquipmentIsOrderedByGradeAndBelongsToItsWoodsPlant) {
    // Raises the first heater above the others, so it moves to the end. The untouched humidifiers
    // keep their order.
    game.patch("gd/eq3.bin", "{id: 0, grade: 9}");

    EXPECT_THAT(data().getWoodRelatedEquipmentIds(0, ItemType::Heater), ElementsAre(1, 2, 0));
    EXPECT_THAT(data().getWoodRelatedEquipmentIds(0, ItemType::Humidifier), ElementsAre(0, 1, 2));
    // Plain items are not equipment: the list is empty for them, but asking for their plant
    // throws.
    EXPECT_THAT(data().getWoodRelatedEquipmentIds(0, ItemType::Item), IsEmpty());
    EXPECT_EQ(data().getPlantIdForEquipment(ItemType::Light, 3), 0);
    EXPECT_EQ(data().getPlantIdForEquipment(ItemType::Light, 4), 1);
    EXPECT_THROW(data().getPlantIdForEquipment(ItemType::Item, 1), std::out_of_range);
}

TEST_F(GameDataTables, GoalsAndAnalyticsProgressFollowTheMedalCount) {
    // Puts one goal at 8 medals. With 3 medals another comes first; with 4 that one counts as
    // reached and this one is next; with 9 nothing is left.
    game.patch("gd/wl.bin", "{id: 0, unlock_condition: {type: Medals, value: 8}}");

    EXPECT_EQ(data().getNextGoal(3)->targetId, 1u);
    EXPECT_EQ(data().getNextGoal(4)->targetId, 0u);
    EXPECT_FALSE(data().getNextGoal(9));
    // Medals count singly up to 10 and then in full tens: 25 gives 10 + 15 / 10 = 11 and 100 gives
    // 10 + 90 / 10 = 19.
    for (const auto& [medals, progress] : {std::pair(9, 9), {10, 10}, {25, 11}, {100, 19}}) {
        EXPECT_EQ(GameDataManager::getGameProgressByMedalsForAnalytics(medals), progress);
    }
}

TEST_F(GameDataTables, UnlockTextsTellWhatIsLeftToDo) {
    // The first string is pasted in after "type:", so its comma adds the value as a second field
    // of the condition. An empty text means that there is nothing to tell, as for kind 99, which
    // doesn't exist.
    const std::pair<const char*, const char*> cases[] = {
        {"Fungling, value: 2", "Find A-02"},
        {"Fungling, value: 99", ""},
        {"DevelopedItem, value: 7", "Develop Item 7"},
        {"DevelopedItem, value: 2", ""},
        {"ClearedPanels, value: 0", "Clear 0 more"},
        {"ClearedPanels, value: -1", ""},
        {"CompletedLibrary, value: 1", "Complete Wood 1"},
        {"WaitForUpdate, value: 0", "Coming soon"},
        {"Medals, value: 3", ""},
    };
    EXPECT_EQ(data().getItemUnlockString(ItemType::Item, 1), "");
    for (const auto& [condition, text] : cases) {
        // Changes the table after it has been used, so each round depends on the new row being
        // seen by the next call.
        game.patch("gd/il.bin", fmt::format("{{id: 1, unlock_condition: {{type: {}}}}}", condition));
        EXPECT_EQ(data().getItemUnlockString(ItemType::Item, 1), text) << condition;
    }
}

TEST_F(GameDataTables, AMissingOrDamagedFileIsNamed) {
    const auto namesTheFile = testing::ThrowsMessage<GameDataError>(testing::HasSubstr("gd/wd/wp0001.bin"));
    // Damaged first and then absent: both must end in the same kind of error with the path in it,
    // so that the broken file can be found.
    game.writeAsset("gd/wd/wp0001.bin", "not a table at all");
    EXPECT_THAT(data, namesTheFile);
    std::filesystem::remove(game.assetDirectory() / "gd/wd/wp0001.bin");
    EXPECT_THAT(data, namesTheFile);
}

TEST_F(GameDataTables, HarvestingTheKeyKindSwitchesAGradesRates) {
    // Entry 5 has no weight in grade 2 at first. Harvesting kind 4 brings in the second set of
    // rates, which lets it spawn.
    EXPECT_THAT(WoodParamUtils::getFunglingRateWeightsForGrade(0, 2), ElementsAre(10, 5, 0));
    EXPECT_FALSE(WoodParamUtils::isFunglingSpawnableForCurrentGrade(0, 5, 2));

    Inventory::getInstance().getFunglingHarvestState(4).harvest(false);

    EXPECT_THAT(WoodParamUtils::getFunglingRateIdsForGrade(0, 2), ElementsAre(3, 4, 5));
    EXPECT_TRUE(WoodParamUtils::isFunglingSpawnableForCurrentGrade(0, 5, 2));
    EXPECT_THAT(WoodParamUtils::getFunglingRateWeightsForGrade(0, 1), ElementsAre(10, 0, 0));
    // Just one of the three weights above is over zero, yet both 2 and 3 can spawn, so the weights
    // alone don't settle the answer.
    for (const auto& [entryNumber, spawnable] : {std::pair(0, false), {2, true}, {3, true}, {4, false}, {6, false}}) {
        EXPECT_EQ(WoodParamUtils::isFunglingSpawnableForCurrentGrade(0, entryNumber, 1), spawnable) << entryNumber;
    }
    EXPECT_THROW(WoodParamUtils::getGradeParam(0, 4), std::out_of_range);
}

TEST_F(GameDataTables, TheMinimumGradeIsAPositionAndReadsTheFirstTableWhereTheSecondIsMissing) {
    // Entries 3, 4 and 5 go with the first three weights. Entry 4 first gets one in the second
    // table of position 1, and entry 5 in position 2, which has only a first table.
    game.patchRoot("gd/wd/wp0000.bin", R"({grades: [
        {rates: {weights: [1, 0, 0, 0]}},
        {key_fungling_id: 3, rates: {weights: [1, 0, 0, 0]}, rates_after_key: {weights: [1, 1, 0, 0]}},
        {rates: {weights: [1, 1, 1, 0]}}]})");

    // Three grades give 2, the position of the last one counted from 0.
    EXPECT_EQ(WoodParamUtils::getMaximumGrade(0), 2);
    // Entries 6 and 7 have no weight in any grade and answer 0, the same as an entry found at the
    // first position.
    for (const auto& [entryNumber, position] : {std::pair(1, 1), {3, 0}, {4, 1}, {5, 2}, {6, 0}, {7, 0}}) {
        EXPECT_EQ(WoodParamUtils::getMinimumSpawnableGrade(0, entryNumber), position) << entryNumber;
    }
}

TEST_F(GameDataTables, TunablesAreFoundByHashAndTheFirstOfANameWins) {
    // A row without a value counts as 0 and is still found, so the caller's default of 7 applies
    // only to a name that is not in the table.
    game.set("gd/gp.bin", R"({entries: [{name: "Rate", value: 2.5}, {name: "Rate", value: 9}, {name: "Zero"}]})");

    const auto& tunables = GenericParameters::getInstance();
    EXPECT_EQ(tunables.getValue(rktlib::fnv1Hash("Rate"), 7), 2.5f);
    EXPECT_EQ(tunables.getValue(rktlib::fnv1Hash("Zero"), 7), 0);
    EXPECT_EQ(tunables.getValue(rktlib::fnv1Hash("Other"), 7), 7);
}

TEST_F(GameDataTables, APictureForTheWoodIsPreferredWhereItExists) {
    const std::string folder = "gr/img/fungling/";
    // Creates pictures for wood 3 only. Wood 4 then gets the path without a wood number, although
    // the test has made no such file.
    for (const char* name : {"plant/fvxp_0001_03_02", "plant/fvxp_0025_03", "library/fvxl_0025_03"}) {
        game.writeAsset(folder + name + ".webp");
    }

    // The arguments are wood, kind and a third number that ends the file name for kind 1 but is
    // left out for kind 25. Kinds are padded to four digits and woods to two.
    EXPECT_EQ(TexturePathUtils::getFunglingPlantTexture(3, 1, 2), folder + "plant/fvxp_0001_03_02.webp");
    EXPECT_EQ(TexturePathUtils::getFunglingPlantTexture(4, 1, 2), folder + "plant/fvxp_0001_02.webp");
    EXPECT_EQ(TexturePathUtils::getFunglingPlantTexture(3, 25, 2), folder + "plant/fvxp_0025_03.webp");
    EXPECT_EQ(TexturePathUtils::getFunglingPlantTexture(4, 25, 2), folder + "plant/fvxp_0025.webp");
    EXPECT_EQ(TexturePathUtils::getFunglingLibraryTexture(3, 25), folder + "library/fvxl_0025_03.webp");
    EXPECT_EQ(TexturePathUtils::getFunglingLibraryTexture(4, 25), folder + "library/fvxl_0025.webp");
    EXPECT_EQ(TexturePathUtils::getItemIconPath(ItemType::Heater, 7), "gr/img/icon/equip/heater/p_heater_007s.webp");
    EXPECT_EQ(TexturePathUtils::getItemIconPath(ItemType::Item, 105), "gr/img/icon/item/icon_item_105.webp");
}

}  // namespace
