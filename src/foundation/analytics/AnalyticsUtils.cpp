/*
 * Sends game events and user properties to the analytics service, filled in from the inventory and
 * the game data. Names of funglings and woods are looked up in Japanese whatever language the
 * player uses, so one kind keeps one name in the reports. A favourite or a wood that the game data
 * lacks sends nothing.
 */
#include "foundation/analytics/AnalyticsUtils.h"

#include <fmt/format.h>

#include "foundation/GameEnums.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/text/LocalizeManager.h"
#include "platform/Services.h"
#include "rules/inventory/Inventory.h"

namespace rktlib {
namespace {

/// Empty when the game data has no such entry.
std::string japaneseName(const auto* entry) {
    return LocalizeManager::getInstance().getLocalizedString(entry ? entry->name() : nullptr, "ja");
}

const GameData::ItemList::ItemEntry* findWood(std::uint32_t woodId) {
    return GameDataManager::getInstance().findItem(GameEnums::ItemType::Wood, woodId);
}

}  // namespace

// The three totals are read from the inventory's statistics at the moment of the call and go out
// as text.
void AnalyticsUtils::sendEventWithCommonParams(const std::string& eventName) {
    const Statistics& statistics = Inventory::getInstance().getGamePlayStatistics();
    platform::analytics().logEvent(eventName,
                                   {{"total_start", std::to_string(statistics.getNumberOfStartsForAnalytics())},
                                    {"total_time", std::to_string(statistics.getTotalPlayTimeInMinutesForAnalytics())},
                                    {"total_day", std::to_string(statistics.getTotalDaysForAnalytics())}});
}

void AnalyticsUtils::sendHarvestEvent(std::uint32_t funglingId) {
    if (funglingId == GameEnums::PlainFunglingId) {
        platform::analytics().logEvent("normal_shuukaku");
    } else if (funglingId == GameEnums::DriedFunglingId) {
        platform::analytics().logEvent("kare_shuukaku");
    } else {
        // An id that the game data lacks still sends the event, since japaneseName() accepts a
        // null entry.
        const std::string kind = japaneseName(GameDataManager::getInstance().findFungling(funglingId));
        platform::analytics().logEvent("rare_shuukaku", {{"fungling_kind", kind}});
    }
}

void AnalyticsUtils::sendFavoriteFunglingEvent(std::uint32_t woodId, int entryNumber) {
    const GameDataManager& data = GameDataManager::getInstance();
    const auto* wood = findWood(woodId);
    // An entry is found by its wood and its number together, so an unknown wood ends the search
    // here.
    const auto* entry = wood ? data.findLibraryEntry(woodId, entryNumber) : nullptr;
    if (entry == nullptr) {
        return;
    }
    const std::string kind = japaneseName(data.findFungling(entry->fungling_id()));
    const std::string kit = japaneseName(wood);
    // The third parameter joins the two names, so that pairs can be counted: kind X and kit Y give
    // X_Y.
    platform::analytics().logEvent(
        "set_favorite", {{"fungling_name", kind}, {"kit_name", kit}, {"favorite", fmt::format("{}_{}", kind, kit)}});
}

void AnalyticsUtils::setUserPropertyUseReward() {
    const bool used = Inventory::getInstance().getJiiOtasukeState().usedOtasukeInThePast();
    // Spelt as the reports expect it.
    platform::analytics().setUserProperty("use_reword", used ? "true" : "false");
}

void AnalyticsUtils::setUserPropertyUseWood(std::uint32_t woodId) {
    // Indexed by plant id, so the order must follow GameEnums::PlantType: 0 is Original, 1 is
    // Seasonal.
    constexpr std::array PropertyByPlant = {"use_original_kit", "use_seasonal_kit"};
    const auto* wood = findWood(woodId);
    if (wood == nullptr) {
        return;
    }
    // A plant id outside the table sends nothing: 2, the number of `Both`, fails the test 2 < 2.
    if (const int plantId = static_cast<int>(wood->parameter());
        plantId >= 0 && plantId < std::ssize(PropertyByPlant)) {
        platform::analytics().setUserProperty(PropertyByPlant[plantId], japaneseName(wood));
    }
}

}  // namespace rktlib
