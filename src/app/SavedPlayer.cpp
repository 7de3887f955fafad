/*
 * Loads and saves the inventory and the preferences as a pair through GameStateManager. Both
 * directions use the same block list, and the blocks are the live singletons, so a load changes
 * the running game directly.
 */
#include "app/SavedPlayer.h"

#include "engine/base/Log.h"
#include "foundation/save/GameStateManager.h"
#include "foundation/settings/PreferencesManager.h"
#include "rules/inventory/Inventory.h"

namespace SavedPlayer {
namespace {

GameStateKeeper::Blocks blocks() {
    return {&Inventory::getInstance(), &PreferencesManager::getInstance()};
}

void reset() {
    PreferencesManager::getInstance().initialize();
    Inventory::getInstance().initialize();
}

}  // namespace

bool load(StateObjectMap* carried) {
    // Clears first, so that nothing from the previous player outlasts the load.
    reset();
    const bool loaded = GameStateManager::getInstance().loadState(blocks(), carried) == rktlib::ErrorCode::Success;
    if (!loaded) {
        // A failed load may have filled part of the blocks; this returns both to a new game.
        reset();
    }
    // The defaults too, or a first play would be louder than its gauges show.
    PreferencesManager::getInstance().applySystemSettings();
    return loaded;
}

void save(const StateObjectMap& carried) {
    const rktlib::ErrorCode result = GameStateManager::getInstance().saveState(blocks(), &carried);
    // A failure is only logged; the caller does not hear of it.
    if (result != rktlib::ErrorCode::Success) {
        engine::log::error("The game could not be saved (error {})", static_cast<int>(result));
    }
}

}  // namespace SavedPlayer
