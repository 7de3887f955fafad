#pragma once

#include "foundation/events/EventQueue.h"
#include "foundation/save/GameStateKeeper.h"
#include "foundation/settings/PreferencesManager.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogicStates.h"
#include "rules/quests/RewardPanelManager.h"

/// The growing scene's save: the blocks that no manager keeps, beside the managers' own.
struct PlantSaveBlocks {
    PlantLogicStates logs;
    EventQueue::EventQueueSerializedData events;

    /// With the managers' blocks, in the order of the file.
    GameStateKeeper::Blocks all() {
        return {&ScriptManager::getInstance(),      &logs,
                &Inventory::getInstance(),          &events,
                &PreferencesManager::getInstance(), &RewardPanelManager::getInstance()};
    }
};
