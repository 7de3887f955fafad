/*
 * Builds the picture node for a piece of equipment from its type and id. Each type has a path
 * pattern of its own, into which load() writes the id before it loads the animation. createNode()
 * serves callers that know the type only at run time and passes the id on to the function for that
 * type.
 */
#include "scene/plant/EquipmentNodeFactory.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"

namespace {

// The id is padded with zeros to at least three digits: 7 gives bg_007.bin, and 1234 is written in
// full.
constexpr const char* BgAnimPathFormat = "gr/anim/garden/bg_{:#03d}.bin";
constexpr const char* WoodAnimPathFormat = "gr/anim/garden/wood/wood_{:#03d}.bin";
constexpr const char* LightAnimPathFormat = "gr/anim/garden/light/light_{:#03d}.bin";
constexpr const char* HumidifierAnimPathFormat = "gr/anim/garden/humidifier/humidifier_{:#03d}.bin";
constexpr const char* HeaterAnimPathFormat = "gr/anim/garden/heater/heater_{:#03d}.bin";
constexpr const char* BoxAnimPathFormat = "gr/anim/garden/box_{:#03d}.bin";

AnimationSpriteNode* load(const char* pathFormat, std::uint32_t id) {
    // The pattern arrives as a parameter, so it needs fmt::runtime(): fmt's check at compile time
    // accepts only constant format strings. Each pattern must therefore keep exactly one integer
    // field, as a mistake would show only when the path is built.
    return AnimationSpriteNode::createOrEmpty(fmt::format(fmt::runtime(pathFormat), id));
}

}  // namespace

AnimationSpriteNode* EquipmentNodeFactory::createNode(EquipmentType type, std::uint32_t id) {
    switch (type) {
        case EquipmentType::Background: return createBackground(id);
        case EquipmentType::Wood: return createWood(id);
        case EquipmentType::Light: return createLight(id);
        case EquipmentType::Humidifier: return createHumidifier(id);
        case EquipmentType::Heater: return createHeater(id);
        case EquipmentType::Box: return createBox(id);
    }
    // Reached only by a value outside the cases above, for instance a number cast to
    // EquipmentType. The result is then null, so a new type needs both a pattern and a case.
    return nullptr;
}

AnimationSpriteNode* EquipmentNodeFactory::createBackground(std::uint32_t id) {
    return load(BgAnimPathFormat, id);
}

AnimationSpriteNode* EquipmentNodeFactory::createWood(std::uint32_t id) {
    return load(WoodAnimPathFormat, id);
}

AnimationSpriteNode* EquipmentNodeFactory::createLight(std::uint32_t id) {
    return load(LightAnimPathFormat, id);
}

AnimationSpriteNode* EquipmentNodeFactory::createHumidifier(std::uint32_t id) {
    return load(HumidifierAnimPathFormat, id);
}

AnimationSpriteNode* EquipmentNodeFactory::createHeater(std::uint32_t id) {
    return load(HeaterAnimPathFormat, id);
}

AnimationSpriteNode* EquipmentNodeFactory::createBox(std::uint32_t id) {
    return load(BoxAnimPathFormat, id);
}
