// The words for the logs of the growing scene. A place is a log, 0 or 1, and one of its slots, 0 to 26.

#include <algorithm>

#include "drive/Word.h"
#include "foundation/bridge/VersionUtils.h"
#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/inventory/SystemFlag.h"
#include "rules/log/PlantLogic.h"
#include "scene/plant/FunglingNodeAdapter.h"
#include "scene/plant/PlantLayer.h"
#include "scene/plant/PlantScene.h"
#include "ui/PauseManager.h"

using namespace engine;
using GameObject::Fungling;

namespace drive {
namespace {

constexpr double SecondsPerSlot = 0.05;
/// Within reach of a touch whatever stands on the slot, and below the feet of the row above.
constexpr Vec2 TouchOffset{0, 8};
/// How far above the finger the shovel drops, in the device's points.
constexpr float ShovelLift = 50;
constexpr double ShovelSeconds = 0.5;

const PlantScene::Logs& logs() {
    const PlantScene* scene = PlantScene::getRunning();
    if (!scene) {
        throw Failure("The growing scene is not running");
    }
    return scene->getPlantLogics();
}

PlantLogic& logOf(const Line& line, std::size_t index) {
    if (line.integer(index) < 0 || line.integer(index) >= std::ssize(logs())) {
        throw Failure("There is no log {}", line.text(index));
    }
    return *logs()[line.integer(index)];
}

Fungling& placeOf(const Line& line, std::size_t index) {
    const int slot = line.integer(index + 1);
    if (slot < 0 || slot >= PlantLogic::SlotCount) {
        throw Failure("There is no slot {}", slot);
    }
    return logOf(line, index).getFungling(slot);
}

const Node& nodeOf(const Fungling& slot) {
    return *dynamic_cast<FunglingNodeAdapter&>(slot.getAdapter()).getRootNode();
}

Vec2 pointOf(const Fungling& slot) {
    return nodeOf(slot).convertToWorldSpace(TouchOffset);
}

/// A dialog that one landing opens may hold the others in the air.
void awaitLandings(Phone& phone) {
    phone.await("the landings", [] {
        return PauseManager::getInstance().isPaused() || std::ranges::all_of(logs(), &PlantLogic::canSave);
    });
}

const Word sweep("sweep", [](Phone& phone, const Line&) {
    awaitLandings(phone);
    std::vector<Vec2> path;
    for (const auto& log : logs()) {
        for (int slot = 0; slot < PlantLogic::SlotCount; ++slot) {
            if (const Fungling& fungling = log->getFungling(slot); nodeOf(fungling).isVisibleInTree()) {
                // Twice, so that the finger rests there for some frames.
                path.insert(path.end(), 2, pointOf(fungling));
            }
        }
    }
    phone.drag(path, SecondsPerSlot * static_cast<double>(path.size()) / 2);
    awaitLandings(phone);
});

const Word tapSlot("tap-slot", [](Phone& phone, const Line& line) { phone.tap(pointOf(placeOf(line, 0))); });

const Word dragSlot("drag-slot", [](Phone& phone, const Line& line) {
    const Vec2 end = pointOf(placeOf(line, 2)) - Vec2{0, VersionUtils::pointsToPixels(ShovelLift)};
    phone.drag({pointOf(placeOf(line, 0)), end}, ShovelSeconds);
});

// Until the seasonal log is first seen the game does not run it, and what this word plants there would never come up.
const Word fillLog("fill-log", [](Phone& phone, const Line& line) {
    PlantLogic& log = logOf(line, 0);
    if (!PlantLayer::isGrowing(line.integer(0))) {
        throw Failure("Log {} grows nothing until it is first seen: show it, or set flag {}", line.integer(0),
                      static_cast<int>(SystemFlag::SeasonsLogStarted));
    }
    log.fillWoodWithFunglings(static_cast<int>(line.number(1, 0)));
    phone.frame();
});

const Word applyItem("apply-item", [](Phone& phone, const Line& line) {
    for (const auto& log : logs()) {
        log->useItem(line.integer(0));
    }
    phone.frame();
});

const Word expectGrown("expect-grown", [](Phone&, const Line& line) {
    PlantLogic& log = logOf(line, 0);
    int grown = 0;
    for (int slot = 0; slot < PlantLogic::SlotCount; ++slot) {
        grown += log.getFungling(slot).isAdultOrDry();
    }
    if (!line.isInRange(1, grown)) {
        throw Failure("{} are grown", grown);
    }
});

const Word expectInBox("expect-in-box", [](Phone&, const Line& line) {
    const PlantLogicState state = logOf(line, 0).serializePlantLogicToState();
    const std::map<std::string, int> ids = {{"light", state.lightId},
                                            {"humidifier", state.humidifierId},
                                            {"heater", state.heaterId},
                                            {"log", state.woodId}};
    const auto found = ids.find(line.text(1));
    if (found == ids.end()) {
        throw Failure("'{}' is no light, humidifier, heater or log", line.text(1));
    }
    if (found->second != line.integer(2)) {
        throw Failure("The box has {} {}", found->first, found->second);
    }
});

/// As the log's window and the list of logs leave it once they close, whatever the shape of the screen.
const Word putInBox("put-in-box", [](Phone& phone, const Line& line) {
    PlantLogic& log = logOf(line, 0);
    const std::map<std::string, GameEnums::ItemType> types = {{"light", GameEnums::ItemType::Light},
                                                              {"humidifier", GameEnums::ItemType::Humidifier},
                                                              {"heater", GameEnums::ItemType::Heater},
                                                              {"log", GameEnums::ItemType::Wood}};
    const auto found = types.find(line.text(1));
    if (found == types.end()) {
        throw Failure("'{}' is no light, humidifier, heater or log", line.text(1));
    }
    const GameEnums::ItemType type = found->second;
    const auto id = static_cast<std::uint32_t>(line.integer(2));
    Inventory& inventory = Inventory::getInstance();
    if (!inventory.getItemState(type, id).isOwned()) {
        throw Failure("The player owns no {} {}", line.text(1), id);
    }
    if (type == GameEnums::ItemType::Wood) {
        log.setEquipment(type, id);
    } else {
        const auto& pieces = GameDataManager::getInstance().getWoodRelatedEquipmentIds(log.getWoodId(), type);
        if (std::find(pieces.begin(), pieces.end(), id) == pieces.end()) {
            throw Failure("{} {} is not for log {}", line.text(1), id, log.getWoodId());
        }
        inventory.getWoodState(log.getWoodId()).setEquipmentId(type, id);
    }
    log.setupChosenEquipment();
    phone.frame();
});

const Word expectSlot("expect-slot", [](Phone&, const Line& line) {
    const Fungling& slot = placeOf(line, 0);
    const std::string state = !slot.isAdultOrDry() ? "bare" : slot.isLocked() ? "locked" : "grown";
    if (state != line.text(2)) {
        throw Failure("The slot is {}", state);
    }
});

}  // namespace
}  // namespace drive
