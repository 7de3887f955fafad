#pragma once

#include "rules/inventory/Inventory.h"

/// Tells the player what happens in the inventory by queuing dialogs, and carries out what a few system flags set off.
class InventoryEventListener final : public Inventory::IInventoryEventListener {
public:
    void notifyEvent(Inventory::InventoryEventType type, int a, int b, int c) override;
};
