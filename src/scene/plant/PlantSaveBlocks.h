#pragma once

#include "foundation/events/EventQueue.h"
#include "foundation/save/GameStateKeeper.h"
#include "rules/log/PlantLogicStates.h"

/// The growing scene's save: the blocks that no manager keeps, beside the managers' own.
struct PlantSaveBlocks {
    PlantLogicStates logs;
    EventQueue::EventQueueSerializedData events;

    /// With the managers' blocks, in the order of the file.
    GameStateKeeper::Blocks all();
};
