// The words that put the game into a state directly, so that a script about one screen need not play for days first,
// and those that check what no screen spells out.

#include "drive/Word.h"
#include "foundation/events/EventQueue.h"
#include "rules/inventory/Inventory.h"

namespace drive {
namespace {

using GameEnums::ItemType;

Inventory& inventory() {
    return Inventory::getInstance();
}

ItemType itemTypeOf(const std::string& name) {
    static const std::map<std::string, ItemType> Types = {{"light", ItemType::Light},
                                                          {"humidifier", ItemType::Humidifier},
                                                          {"heater", ItemType::Heater},
                                                          {"log", ItemType::Wood},
                                                          {"item", ItemType::Item}};
    const auto found = Types.find(name);
    if (found == Types.end()) {
        throw Failure("'{}' is no light, humidifier, heater, log or item", name);
    }
    return found->second;
}

const Word setFlag("set-flag", [](Phone&, const Line& line) {
    inventory().setSystemFlag(line.integer(0), line.number(1, 1) != 0);
});

const Word setPoints("set-points",
                     [](Phone&, const Line& line) { inventory().addFp(line.integer(0) - inventory().getFp(), false); });

const Word unlock("unlock", [](Phone&, const Line& line) {
    inventory().unlock(itemTypeOf(line.text(0)), line.integer(1), false);
});

const Word own("own", [](Phone&, const Line& line) {
    const ItemType type = itemTypeOf(line.text(0));
    inventory().tryToUnveilWoods();
    inventory().unlock(type, line.integer(1), false);
    inventory().develop(type, line.integer(1), true);
    if (!inventory().getItemState(type, line.integer(1)).isOwned()) {
        throw Failure("That {} cannot be owned yet", line.text(0));
    }
});

const Word bookHarvest("book-harvest", [](Phone&, const Line& line) {
    for (int left = static_cast<int>(line.number(2, 1)); left > 0; --left) {
        inventory().getWoodState(line.integer(0)).harvest(line.integer(1), true);
        inventory().harvest(line.integer(0), line.integer(1), false);
    }
});

/// A dialog event as a save's queue may hold one, such as a banner that nothing in play sends any more.
const Word queueDialog("queue-dialog", [](Phone&, const Line& line) {
    std::vector<std::string> args;
    for (std::size_t index = 0; index < line.count(); ++index) {
        args.push_back(line.text(index));
    }
    if (args.empty()) {
        throw Failure("Which dialog?");
    }
    EventQueue::getInstance().enqueueDialog(std::move(args));
});

const Word expectFlag("expect-flag", [](Phone&, const Line& line) {
    if (const bool set = inventory().getSystemFlag(line.integer(0)); set != (line.number(1, 1) != 0)) {
        throw Failure("The flag is {}", set ? "set" : "clear");
    }
});

const Word expectPoints("expect-points", [](Phone&, const Line& line) {
    const int points = inventory().getFp();
    if (!line.isInRange(0, points)) {
        throw Failure("The player has {} points", points);
    }
});

}  // namespace
}  // namespace drive
