#pragma once

#include <cstdint>
#include <memory>

#include "rules/log/IBoxNodeAdapter.h"
#include "rules/log/IFunglingNodeAdapter.h"
#include "rules/log/IMoldNodeAdapter.h"
#include "rules/log/IWoodNodeAdapter.h"

/// The log sends no events so far.
enum class PlantEvent {};

/// Builds the picture of a log for its simulation. Each setup call replaces that piece; the background always comes
/// before the box and the heater, which stand on it.
class IPlantLogicDelegate {
public:
    virtual ~IPlantLogicDelegate() = default;

    virtual void setupBackground(std::uint32_t id) = 0;
    virtual void setupLight(std::uint32_t id) = 0;
    virtual void setupHumidifier(std::uint32_t id) = 0;
    virtual void setupHeater(std::uint32_t id) = 0;
    virtual void setupBox(std::uint32_t id) = 0;
    virtual void setupWood(std::uint32_t id) = 0;
    virtual void processEvent(PlantEvent event) = 0;

    virtual std::unique_ptr<IWoodNodeAdapter> createWoodNode() = 0;
    virtual std::unique_ptr<IFunglingNodeAdapter> createFunglingNode(int slot) = 0;
    virtual std::unique_ptr<IBoxNodeAdapter> createBoxNode() = 0;
    virtual std::unique_ptr<IMoldNodeAdapter> createMoldNode(int slot) = 0;
};
