#pragma once

#include <cstdint>

class AnimationSpriteNode;

/// Makes the pictures of the things in a growing box. A file that cannot be loaded gives a node
/// without parts.
class EquipmentNodeFactory {
public:
    enum class EquipmentType { Background, Wood, Light, Humidifier, Heater, Box };

    static AnimationSpriteNode* createNode(EquipmentType type, std::uint32_t id);

    static AnimationSpriteNode* createBackground(std::uint32_t id);
    static AnimationSpriteNode* createWood(std::uint32_t id);
    static AnimationSpriteNode* createLight(std::uint32_t id);
    static AnimationSpriteNode* createHumidifier(std::uint32_t id);
    static AnimationSpriteNode* createHeater(std::uint32_t id);
    static AnimationSpriteNode* createBox(std::uint32_t id);
};
