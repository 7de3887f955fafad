/*
 * Lists six save blocks by address; two of them point into this object, which must outlive the
 * list's use.
 */
#include "scene/plant/PlantSaveBlocks.h"

#include "foundation/settings/PreferencesManager.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"

GameStateKeeper::Blocks PlantSaveBlocks::all() {
    return {&ScriptManager::getInstance(),      &logs,
            &Inventory::getInstance(),          &events,
            &PreferencesManager::getInstance(), &RewardPanelManager::getInstance()};
}
