#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "scene/dialogs/EquipmentDialogUtils.h"
#include "ui/dialogs/DialogBase.h"

class PlantLogic;

/// The flows that follow a tap on an item in the shop. Each is a chain of dialogs, continued in their close callbacks.
class ItemDialogUtils {
public:
    /// An item acts on all of them; the first, which must exist, says whether it may be used now.
    using Logs = std::vector<std::shared_ptr<PlantLogic>>;
    /// Runs when the flow has ended, whatever came of it. May be empty.
    using DoneCallback = std::function<void()>;

    /// A higher price marks an item that is not for sale.
    static constexpr std::uint32_t HighestPrice = 9'999'999;

    /// Offers to use a piece that is held, or else to buy one. Nothing happens for an item that is not for sale.
    static void showUseItemDialog(Logs logs, std::uint32_t itemId, DoneCallback onDone);
    /// `onDone` never runs when the purchase is refused for another reason than too few points.
    static void tryToBuyAndUse(Logs logs, std::uint32_t itemId, DoneCallback onDone);
    /// Asks first when the item would replace one that is running.
    static void tryToUse(Logs logs, std::uint32_t itemId, DoneCallback onDone);

    static void showSimpleNameAndDescDialog(std::uint32_t itemId, DoneCallback onDone);
    static DialogBase* createSimpleNameAndDescDialog(std::uint32_t itemId, DialogBase::CloseCallback onClose);

    /// A lasting item is developed just as equipment is.
    static void showDevelopItemDialog(std::uint32_t itemId, EquipmentDialogUtils::DoneCallback onDone);
    static void tryToDevelop(std::uint32_t itemId, EquipmentDialogUtils::DoneCallback onDone);

    /// The close callback of a question within a flow: `onYes` carries the flow on, and any other answer ends it.
    static DialogBase::CloseCallback continueOnYes(void (*onYes)(Logs, std::uint32_t, DoneCallback), Logs logs,
                                                   std::uint32_t itemId, DoneCallback onDone);
};
