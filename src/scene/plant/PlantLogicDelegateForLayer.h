/*
 * Forwards each request straight to one PlantLayer, with no state but the reference to it. Two
 * things stop here: processEvent() drops its event, and a Fungling's slot is not passed on, while
 * a mold's is.
 */
#pragma once

#include "rules/log/IPlantLogicDelegate.h"
#include "scene/plant/PlantLayer.h"

/// Passes a simulation's requests on to its layer, which takes the delegate away again before it goes.
class PlantLogicDelegateForLayer final : public IPlantLogicDelegate {
public:
    explicit PlantLogicDelegateForLayer(PlantLayer& layer) : layer_(layer) {}

    void setupBackground(std::uint32_t id) override { layer_.setupBackground(id); }
    void setupLight(std::uint32_t id) override { layer_.setupLight(id); }
    void setupHumidifier(std::uint32_t id) override { layer_.setupHumidifier(id); }
    void setupHeater(std::uint32_t id) override { layer_.setupHeater(id); }
    void setupBox(std::uint32_t id) override { layer_.setupBox(id); }
    void setupWood(std::uint32_t id) override { layer_.setupWood(id); }
    void processEvent(PlantEvent) override {}

    std::unique_ptr<IWoodNodeAdapter> createWoodNode() override { return layer_.createWoodNode(); }
    std::unique_ptr<IFunglingNodeAdapter> createFunglingNode(int) override { return layer_.createFunglingNode(); }
    std::unique_ptr<IBoxNodeAdapter> createBoxNode() override { return layer_.createBoxNode(); }
    std::unique_ptr<IMoldNodeAdapter> createMoldNode(int slot) override { return layer_.createMoldNode(slot); }

private:
    // Held by reference and not owned, so the layer must outlive each call that the simulation
    // makes through this delegate.
    PlantLayer& layer_;
};
