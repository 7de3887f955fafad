#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Enumerations that every layer shares. Their numbers are saved and appear in the game data.
namespace GameEnums {

enum class ItemType { Light = 0, Humidifier = 1, Heater = 2, Wood = 3, Item = 4 };
inline constexpr std::size_t ItemTypeCount = 5;
inline constexpr std::array EquipmentTypes{ItemType::Light, ItemType::Humidifier, ItemType::Heater};
constexpr bool isEquipment(ItemType type) {
    return type >= ItemType::Light && type <= ItemType::Heater;
}

/// Also the plant id, and the index of the log on screen. `Both` is for list filters only.
enum class PlantType { Original = 0, Seasonal = 1, Both = 2 };
inline constexpr std::size_t PlantCount = 2;

/// The two common kinds, which grow on every log: the plain one, and what any creature becomes when it dries.
inline constexpr std::uint32_t PlainFunglingId = 1;
inline constexpr std::uint32_t DriedFunglingId = 2;

/// `All` is for counting only.
enum class MedalType { Copper = 0, Silver = 1, Gold = 2, All = 3 };

}  // namespace GameEnums
