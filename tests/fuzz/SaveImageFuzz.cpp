// A save image from anywhere, such as a restored backup or a file changed by hand, behind a header whose checksums
// are right, so that the whole body is read: the blocks load, each log then runs on its record, and what was loaded
// saves and loads again.

#include <chrono>
#include <cstdlib>

#include "FuzzInput.h"
#include "foundation/events/EventQueue.h"
#include "foundation/save/GameStateKeeper.h"
#include "foundation/save/StatePacker.h"
#include "foundation/settings/PreferencesManager.h"
#include "platform/recording/RecordingServices.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogicStates.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/plant/PlantSaveBlocks.h"
#include "support/HeadlessPlant.h"
#include "support/Stage.h"
#include "support/TestGame.h"

using namespace std::chrono_literals;
using rktlib::ErrorCode;

namespace {

/// The game has two boxes; a record beyond them is kept but never run.
constexpr std::size_t LogCount = 2;
/// Of the miniature game, for the seeds: a kind and an item.
constexpr std::uint32_t GrownKind = 3;
constexpr std::uint32_t ItemId = 1;

struct World {
    TestGame game;
    platform::RecordingServices device;
    Stage stage;
};

void resetGame() {
    static World world;
    ScriptManager::getInstance().initialize();
    Inventory::getInstance().initialize();
    PreferencesManager::getInstance().initialize();
    RewardPanelManager::getInstance().initialize();
    EventQueue::getInstance().initialize();
}

std::string pack(PlantSaveBlocks& blocks) {
    StatePacker packer;
    for (IGameState* block : blocks.all()) {
        packer.pack(block->getStateTag());
        block->serialize(packer);
    }
    return {reinterpret_cast<const char*>(packer.getBody().data()), packer.getBody().size()};
}

/// A tap on every slot and every mold place, and time going by, as a player would bring it.
void play(HeadlessPlant& plant) {
    plant.play(2);
    plant.stayAway(3h);
    for (int slot = 0; slot < PlantLogic::SlotCount; ++slot) {
        plant.tapSlot(slot);
    }
    for (int place = 0; place < MoldManager::PlaceCount; ++place) {
        plant.tapMold(place);
    }
    plant.play(5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    resetGame();
    // The first byte stands for the header's flags, such as the mark of a restored backup.
    const std::uint32_t flags = data[0] & IGameState::RestoredFromBackup;
    PlantSaveBlocks blocks;
    if (GameStateKeeper::loadStateFromMemory(saveImageOf({data + 1, size - 1}, flags), blocks.all()) !=
        ErrorCode::Success) {
        return 0;
    }
    for (std::size_t index = 0; index < std::min(blocks.logs.records.size(), LogCount); ++index) {
        HeadlessPlant plant(static_cast<int>(index));
        if (plant->initializeWithState(blocks.logs.records[index])) {
            play(plant);
            blocks.logs.records[index] = plant->serializePlantLogicToState();
        }
    }
    const std::string again = pack(blocks);
    PlantSaveBlocks reloaded;
    if (GameStateKeeper::loadStateFromMemory(
            saveImageOf({reinterpret_cast<const std::uint8_t*>(again.data()), again.size()}, 0), reloaded.all()) !=
        ErrorCode::Success) {
        std::abort();  // the game would lose this save at its next start
    }
    return 0;
}

/// A new game, and one in the middle with grown creatures, food, points and items on both logs.
std::vector<std::string> fuzzSeeds() {
    resetGame();
    std::vector<std::string> seeds;
    PlantSaveBlocks blocks;
    const auto addSeed = [&] { seeds.push_back(std::string(1, '\0') + pack(blocks)); };
    addSeed();
    Inventory::getInstance().addFp(120, false);
    Inventory::getInstance().addItem(ItemId, 3, false);
    for (std::size_t index = 0; index < LogCount; ++index) {
        HeadlessPlant plant(static_cast<int>(index));
        plant->useFood(0);
        plant.place(0, GrownKind);
        plant.place(5, GrownKind);
        plant.stayAway(1h);
        blocks.logs.records.push_back(plant->serializePlantLogicToState());
    }
    addSeed();
    seeds.push_back(std::string(1, IGameState::RestoredFromBackup) + seeds.back().substr(1));
    return seeds;
}
