#pragma once

#include <cstdint>
#include <functional>

#include "foundation/GameEnums.h"

/// The flow that develops a piece of equipment, a log or a lasting item with points: it asks, pays and reports.
class EquipmentDialogUtils {
public:
    /// Hears whether the thing is owned now. May be empty.
    using DoneCallback = std::function<void(bool owned)>;

    /// Clears the new mark. What is owned is reported at once; for what is locked or secret `onDone` never runs.
    static void showDevelopEquipmentDialog(GameEnums::ItemType type, std::uint32_t id, DoneCallback onDone);
    /// Pays without asking, or says that the points are too few.
    static void tryToDevelop(GameEnums::ItemType type, std::uint32_t id, DoneCallback onDone);
};
