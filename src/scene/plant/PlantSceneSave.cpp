// The growing scene's save: the whole game in one image.

#include <algorithm>

#include "engine/base/Log.h"
#include "foundation/events/EventQueue.h"
#include "foundation/save/GameStateManager.h"
#include "foundation/settings/PreferencesManager.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "rules/promotion/Promoter.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/plant/PlantSaveBlocks.h"
#include "scene/plant/PlantScene.h"

using rktlib::ErrorCode;

namespace {

constexpr float AutoSaveSeconds = 30;
// Waiting time stops adding up here. As the cap lies above AutoSaveSeconds, a save that was held
// back for minutes still runs in the first frame in which canSave() allows it.
constexpr float AutoSaveTimerCap = 60;

void resetInventoryAndPreferences() {
    Inventory::getInstance().initialize();
    PreferencesManager::getInstance().initialize();
}

/// A log without a record starts afresh.
void restoreLogs(const PlantScene::Logs& logs, const std::vector<PlantLogicState>& records) {
    // Records are matched to logs by position. With one record and two logs, log 0 is restored and
    // log 1 starts as plant 1; an empty list starts both afresh, and surplus records are ignored.
    for (std::size_t plant = 0; plant < logs.size(); ++plant) {
        if (plant < records.size()) {
            logs[plant]->initializeWithState(records[plant]);
        } else {
            logs[plant]->initialize(static_cast<int>(plant));
        }
    }
}

}  // namespace

// The timer restarts even if the save is refused or fails, so the next automatic attempt comes no
// sooner than 30 seconds later. canSave() is not asked here; only updateAutoSave does that.
ErrorCode PlantScene::saveGame(bool force) {
    autoSaveTimer_ = 0;
    if (!isRunning() || !(force || Inventory::getInstance().getSystemFlag(SystemFlag::SavingAllowed))) {
        return ErrorCode::SaveNotAllowed;
    }
    // The logs come first: they book the creatures in flight, which may queue events.
    PlantSaveBlocks blocks;
    for (const auto& log : getPlantLogics()) {
        blocks.logs.records.push_back(log->serializePlantLogicToState());
    }
    blocks.events = EventQueue::getInstance().getSerializedData();

    const ErrorCode result = GameStateManager::getInstance().saveState(blocks.all());
    if (result != ErrorCode::Success) {
        engine::log::error("The game could not be saved (error {})", static_cast<int>(result));
    }
    return result;
}

// Everything is reset before the load. The event queue takes its data only after a success, so the
// failure branch need not clear it again.
ErrorCode PlantScene::loadGame() {
    resetInventoryAndPreferences();
    EventQueue::getInstance().initialize();

    PlantSaveBlocks blocks;
    const ErrorCode result = GameStateManager::getInstance().loadState(blocks.all());
    if (result == ErrorCode::Success) {
        restoreLogs(getPlantLogics(), blocks.logs.records);
        EventQueue::getInstance().loadFromDeserializedData(blocks.events);
        PreferencesManager::getInstance().applySystemSettings();
    } else {
        // Some of the blocks may have loaded.
        resetInventoryAndPreferences();
        restoreLogs(getPlantLogics(), {});
        ScriptManager::getInstance().initialize();
        RewardPanelManager::getInstance().initialize();
    }
    return result;
}

// Nothing grows or dries between a backup and its restore.
void PlantScene::skipCatchUpIfRestored() {
    // Call this after loadGame, which begins by initializing the inventory that holds the flag.
    // Clearing the flag limits the skip to one time; otherwise later calls would drop time that
    // really passed.
    Inventory& inventory = Inventory::getInstance();
    if (inventory.getSystemFlag(SystemFlag::RestoredFromBackup)) {
        std::ranges::for_each(getPlantLogics(), &PlantLogic::resetLastUpdateDate);
        inventory.setSystemFlag(SystemFlag::RestoredFromBackup, false);
    }
}

// One log that is not ready holds back the automatic save of the whole game, as all logs go into
// one image.
bool PlantScene::canSave() const {
    return std::ranges::all_of(getPlantLogics(), &PlantLogic::canSave);
}

void PlantScene::updateAutoSave(float dt) {
    autoSaveTimer_ = std::min(autoSaveTimer_ + dt, AutoSaveTimerCap);
    if (autoSaveTimer_ >= AutoSaveSeconds && canSave()) {
        saveGame(false);
    }
}

// The save is not forced, so it can be refused, and its result is ignored. The notifications are
// set in either case.
void PlantScene::saveForLeaving() {
    Promoter::setNotifications();
    saveGame(false);
}
