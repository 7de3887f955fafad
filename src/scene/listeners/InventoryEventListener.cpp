/*
 * Turns inventory events into queued dialogs, analytics events and a few direct actions.
 * notifyEvent() decides by the event's type what the plain numbers mean and passes them to the
 * code for that event. A dialog travels as a list of strings, its name first and its parameters
 * after it, which is why numbers become text here. The queue is also read back: its last entry
 * tells whether an equipment unlock has already been announced for the same log and grade.
 */
#include "scene/listeners/InventoryEventListener.h"

#include <string>
#include <vector>

#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <fmt/format.h>

#include "app/GameApplication.h"
#include "foundation/analytics/AttributionUtils.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/events/EventQueue.h"
#include "foundation/text/LocalizeManager.h"
#include "foundation/text/StringTableData.h"
#include "platform/Services.h"
#include "scene/plant/PlantScene.h"

using GameData::ItemList::ItemEntry;
using GameEnums::ItemType;
using std::to_string;

namespace {

constexpr const char* ItemUnlockDialog = "ItemUnlock";
constexpr const char* GetDialog = "Get";

void enqueueDialog(std::vector<std::string> args) {
    EventQueue::getInstance().enqueueDialog(std::move(args));
}

// The item has to exist in the game data, since its entry is used at once.
std::string nameOf(ItemType type, int id, const std::string& langCode = {}) {
    return LocalizeManager::getInstance().getLocalizedString(GameDataManager::getInstance().findItem(type, id)->name(),
                                                             langCode);
}

/// The equipment whose unlock the last queued event announces, or null. The event may come from a save.
const ItemEntry* findLastAnnouncedEquipment() {
    const EventQueue::EventEntry* last = EventQueue::getInstance().getBottomEventEntry();
    // processItemUnlocked() queues exactly three strings: the dialog's name, the type and the id.
    // A last event of any other shape means that no equipment is being announced.
    if (last == nullptr || last->name != EventQueue::CreateDialogEvent || last->args.size() != 3 ||
        last->args[0] != ItemUnlockDialog) {
        return nullptr;
    }
    int type = 0;
    std::uint32_t id = 0;
    // try_lexical_convert() reports failure instead of throwing, so text that is no number ends in
    // null. The type is tested as well because the same dialog also announces items that are no
    // equipment.
    if (!boost::conversion::try_lexical_convert(last->args[1], type) ||
        !boost::conversion::try_lexical_convert(last->args[2], id) ||
        !GameEnums::isEquipment(static_cast<ItemType>(type))) {
        return nullptr;
    }
    return GameDataManager::getInstance().findItem(static_cast<ItemType>(type), id);
}

/// The pieces of one grade of a log unlock together, and one dialog speaks for all of them.
bool isSameWoodSameLevelEventEnqueued(ItemType type, int id) {
    const ItemEntry* announced = findLastAnnouncedEquipment();
    const ItemEntry* piece = GameDataManager::getInstance().findItem(type, id);
    // If the last event announces a light of log 3 and grade 2, a heater of log 3 and grade 2
    // matches and stays silent, while one of grade 3 gets its own dialog. Only the last event
    // counts, so another event in between also leads to a new dialog.
    return announced != nullptr && announced->wood_id() == piece->wood_id() && announced->grade() == piece->grade();
}

void processMedalObtained(int medalType, int woodId, int funglingId) {
    const std::uint32_t medals = Inventory::getInstance().getNumberOfSpecificMedals(GameEnums::MedalType::All);
    enqueueDialog({"MedalGet", to_string(medalType), to_string(woodId), to_string(funglingId)});
    // Reports the total over all medal types, not the count of the type just won.
    rktlib::AttributionUtils::sendEvent("af_get_medal", {{"total_count", to_string(medals)}});
}

// A log has a dialog of its own, and an item that is no equipment is announced each time. Only for
// equipment is the queue searched, as the test to the left of || settles the other types first.
void processItemUnlocked(ItemType type, int id) {
    if (type == ItemType::Wood) {
        enqueueDialog({"WoodUnlock", to_string(id)});
    } else if (!GameEnums::isEquipment(type) || !isSameWoodSameLevelEventEnqueued(type, id)) {
        enqueueDialog({ItemUnlockDialog, to_string(static_cast<int>(type)), to_string(id)});
    }
}

void processItemObtained(int itemId, int count) {
    const std::string name = nameOf(ItemType::Item, itemId);
    // A count of 3 puts "x3" behind the name; a count of 1 leaves the bare name.
    enqueueDialog({GetDialog, count > 1 ? fmt::format("{}x{}", name, count) : name});
}

void processLibraryCompleted(int woodId) {
    enqueueDialog({"LibComp", to_string(woodId)});
    // The name is taken in Japanese whatever language the player uses, so a log is reported under
    // the same name for everyone.
    platform::analytics().logEvent("kit_complete", {{"kit_name", nameOf(ItemType::Wood, woodId, "ja")}});
}

void celebrateAllLibraries() {
    // After the file: whether to fade and whether to hide the banner; then the opening and the closing message.
    enqueueDialog({"Storyboard", "gr/anim/license/all_comp_anime.bin", "1", "0"});
    enqueueDialog({"ImageView", "gr/anim/license/all_comp.bin", "0", "1", "COMPLETE_MESSAGE_01", "COMPLETE_CLOSE"});
}

// Only AllLibrariesCompleted looks at isSet. The other listed flags act on every notification,
// whichever way the flag changed.
void processSystemFlagSetEvent(SystemFlag flag, bool isSet) {
    switch (flag) {
        case SystemFlag::AllLibrariesCompleted:
            if (isSet) {
                celebrateAllLibraries();
            }
            break;
        case SystemFlag::TutorialFinished:
            Inventory::getInstance().getGamePlayStatistics().setDayOfTutorialFinished();
            break;
        case SystemFlag::SecondLogAvailable: GameApplication::updateLandscapeSetting(); break;
        case SystemFlag::ChangeLogButtonEnabled:
            // getRunning() can give null, as flags may change while no plant scene is running;
            // there is then no layout to redo.
            if (PlantScene* scene = PlantScene::getRunning()) {
                scene->layoutUi();
            }
            break;
        default: break;
    }
}

}  // namespace

// The meaning of the numbers depends on the type: medal, log and creature for a medal; type and id
// for an unlock; id and count for an item; the amount for FpObtained; the log for a completed
// library; the flag and a nonzero value for "set" for a system flag. Numbers that a type does not
// use are ignored.
void InventoryEventListener::notifyEvent(Inventory::InventoryEventType type, int a, int b, int c) {
    using enum Inventory::InventoryEventType;
    switch (type) {
        case MedalObtained: processMedalObtained(a, b, c); break;
        case ItemUnlocked: processItemUnlocked(static_cast<ItemType>(a), b); break;
        case ItemObtained: processItemObtained(a, b); break;
        case FpObtained: enqueueDialog({GetDialog, StringTableData::getString("REWARD_FP", a)}); break;
        case LibraryCompleted: processLibraryCompleted(a); break;
        case SystemFlagChanged: processSystemFlagSetEvent(static_cast<SystemFlag>(a), b != 0); break;
    }
}
