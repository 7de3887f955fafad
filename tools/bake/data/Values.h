#pragma once

#include <string>
#include <utility>

#include "bake/core/Yaml.h"
#include "foundation/GameEnums.h"
#include "schemas/ItemParam_generated.h"

namespace bake {

/// The most that the game's seven-digit displays show, and the highest price that can be paid.
inline constexpr int MaxCount = 9'999'999;
inline constexpr int MaxItemQuantity = 99;
/// Rare rates are chances out of this.
inline constexpr int RareRateScale = 1024;

inline constexpr std::pair<std::string_view, GameEnums::ItemType> EquipmentWords[] = {
    {"light", GameEnums::ItemType::Light},
    {"humidifier", GameEnums::ItemType::Humidifier},
    {"heater", GameEnums::ItemType::Heater},
};

inline constexpr std::pair<std::string_view, GameEnums::PlantType> BoxWords[] = {
    {"original", GameEnums::PlantType::Original},
    {"seasonal", GameEnums::PlantType::Seasonal},
};

/// The item types that do something in play; the others cannot be written.
inline constexpr std::pair<std::string_view, GameData::ItemParam::Type> EffectWords[] = {
    {"speed", GameData::ItemParam::Type::Nutrient},         {"rarity", GameData::ItemParam::Type::RareBoost},
    {"mold_boost", GameData::ItemParam::Type::MoldBoost},   {"life_support", GameData::ItemParam::Type::LifeSupport},
    {"mold_spores", GameData::ItemParam::Type::MoldSpores}, {"develop", GameData::ItemParam::Type::Develop},
};

/// A whole number from 1.
int readCount(const Yaml& source, int max = MaxCount);
/// A time of at least a second, written as "45s", "15m", "8h" or "2d".
int readSeconds(const Yaml& source);
/// Fails unless `source` is a list of exactly `size` items.
const std::vector<Yaml>& readItems(const Yaml& source, std::size_t size, std::string_view noun);

/// Whether the item is bought once rather than used up.
bool isDevelopItem(const Yaml& item);
/// The tab of the item dialog that lists the item.
int itemTab(const Yaml& item);

/// A word alone, or `word: argument`.
struct Clause {
    explicit Clause(const Yaml& source);

    Yaml word;
    Yaml argument;
};

}  // namespace bake
