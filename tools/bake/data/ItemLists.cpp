/*
 * Bakes the lists of logs, equipment and items, and a separate file with the effects of the items.
 * Each bake function builds a World, turns its entries into Listings, fills in what its own list
 * adds, such as a sort key, a secret state or a grade, and appends them to a TableWriter that is
 * written at the end. The Listing constructor settles ownership, price and unlock condition, so
 * checks that look at the state or the condition come after it. The vocabulary handed to it
 * decides which unlock words an entry may use.
 */
#include "bake/data/Arguments.h"
#include "bake/data/DataSteps.h"
#include "bake/data/TableWriter.h"
#include "bake/data/World.h"
#include "schemas/ItemList_generated.h"

namespace bake {
namespace {

using namespace GameData;
using GameEnums::ItemType;
using GameEnums::PlantType;
using ItemList::Condition;
using ItemList::ConditionType;
using ItemList::InitialState;
using ListWriter = TableWriter<ItemList::Data, ItemList::ItemEntry>;

/// The food panel has this many icons for running items.
constexpr int TimedGroupCount = 3;
constexpr int MoldPlaces = 3;
constexpr int MedalsPerKind = 3;
/// The logs that a new game puts into the boxes.
constexpr std::pair<int, PlantType> FirstLogs[] = {{0, PlantType::Original}, {3, PlantType::Seasonal}};

// Each list may use only the conditions that the inventory tests for it.
const Vocabulary<ConditionType> LogUnlocks = {
    {"medals", {ConditionType::Medals, {Argument::Count}}},
    {"completed_log", {ConditionType::CompletedLibrary, {Argument::Log}}},
    {"quests", {ConditionType::ClearedPanels, {Argument::Count}}},
};
const Vocabulary<ConditionType> EquipmentUnlocks = {
    {"kind", {ConditionType::Fungling, {Argument::Kind}}},
};
const Vocabulary<ConditionType> ItemUnlocks = {
    {"item", {ConditionType::DevelopedItem, {Argument::ListedItem}}},
    {"quests", {ConditionType::ClearedPanels, {Argument::Count}}},
};

/// One line of any of the five lists.
struct Listing {
    // `owned` comes from the caller, because logs say it in their entry, equipment derives it from
    // the grade and items are never owned at first.
    Listing(const World& world, const Catalog::Entry& entry, const Vocabulary<ConditionType>& unlocks, bool owned)
        : id(entry.id), name(entry.source["name"]), description(entry.source.find("description")) {
        const Yaml& source = entry.source;
        // An owned thing returns early with price 0 and default conditions, so giving it a price
        // or a condition is an error instead of being silently dropped.
        if (owned) {
            if (source.has("price") || source.has("unlock") || source.has("secret_until")) {
                source.fail("what is owned from the start has no price and no condition");
            }
            state = InitialState::Owned;
            return;
        }
        price = readCount(source["price"]);
        if (source.has("unlock")) {
            const Phrase phrase(world, Clause(source["unlock"]), unlocks);
            // A condition stores one value, so the last number of the phrase is taken: `quests:
            // 12` becomes ClearedPanels with 12.
            unlock = Condition(phrase.code, phrase.numbers.back());
            state = InitialState::Locked;
        }
    }

    // The texts are written while the arguments are evaluated, before the entry's own table is
    // begun, since FlatBuffers cannot build a string inside an open table.
    void addTo(ListWriter& list) const {
        list.add(ItemList::CreateItemEntry(list, id, true, sortKey, state, price,
                                           keyedName ? list.text(*keyedName) : list.text(name), list.text(description),
                                           &unveil, &unlock, parameter, logId, grade));
    }

    int id;
    Yaml name;
    const LocalizedText* keyedName = nullptr;  ///< in place of `name`
    // Equipment has no description in its own entry, so this can start out absent; the bake
    // functions set it before addTo.
    Yaml description;
    int sortKey = 0;
    InitialState state = InitialState::Normal;
    int price = 0;
    // Stays at its default unless a log has `secret_until`.
    Condition unveil;
    Condition unlock;
    float parameter = 0;
    int logId = 0;
    int grade = 0;
};

/// Fails when an entry waits, directly or through others, for itself.
void checkNoCircle(const Catalog& catalog, const Catalog::Entry& entry, std::string_view word, int depth = 0) {
    // A chain without repeats has at most as many entries as the catalog, so a greater depth
    // proves a circle. When two entries wait for each other, depths 0 to 2 pass and depth 3 fails.
    // The entry named is the one reached at that depth, which need not be the one the check began
    // with.
    if (depth > catalog.size()) {
        entry.source.fail("'{}' waits for itself and can never be unlocked", entry.name);
    }
    // Both ways of waiting are followed in one walk, so a circle made of one `completed_log` and
    // one `secret_until` is found too. An absent key ends its branch.
    for (const Yaml& awaited : {entry.source.find("unlock").find(word), entry.source.find("secret_until")}) {
        if (awaited) {
            checkNoCircle(catalog, catalog[awaited], word, depth + 1);
        }
    }
}

void checkFirstLogs(const World& world) {
    for (const auto& [id, box] : FirstLogs) {
        const Catalog::Entry* log = world.logs.find(id);
        // The missing log is tested first, because the other tests read through the pointer.
        if (!log || !log->source.get("owned", false) || log->source["box"].choice(BoxWords) != box) {
            // The box's value serves as an index here, so BoxWords must keep the order of
            // PlantType.
            throw Error(Location("data/logs.yaml"), "the log with the id {} must be owned and belong to the {} box", id,
                        BoxWords[static_cast<int>(box)].first);
        }
    }
}

void checkMedalGoal(const World& world, const Catalog::Entry& log, int medals) {
    // The log's own kinds cannot count towards its unlocking, even those that another log lists
    // too. With 40 kinds and 8 on this log, 32 remain and the goal may be at most 96 medals.
    const int otherKinds = world.kinds.size() - static_cast<int>(log.source["kinds"].items().size());
    if (medals > otherKinds * MedalsPerKind) {
        log.source["unlock"].fail("the other logs hold only {} medals", otherKinds * MedalsPerKind);
    }
}

/// The kind must grow on the piece's own log, since the unlock banner opens that log, and at the grade below.
void checkKeyKind(const Catalog::Entry& log, int grade, const Yaml& kind) {
    // The list starts at index 0 for grade 1, so the grade below sits at `grade - 2`: for grade 3
    // that is index 1. The grade must be at least 2, which holds because the caller comes here for
    // locked pieces and grade 1 is owned.
    const Yaml gradeBelow = readItems(log.source["grades"], World::GradeCount, "grades")[grade - 2];
    if (!gradeBelow["weights_after_key"].has(kind.string())) {
        kind.fail("'{}' does not grow on '{}' at grade {}", kind.string(), log.name, grade - 1);
    }
}

float readPositive(const Yaml& source) {
    if (source.number() <= 0) {
        source.fail("expected a number above 0");
    }
    return source.as<float>();
}

float readEquipmentEffect(ItemType type, const Yaml& effect) {
    // A humidifier takes a fraction but not 0; the other types take a whole number, and 0 is
    // allowed.
    return type == ItemType::Humidifier ? readPositive(effect) : static_cast<float>(effect.integer(0, MaxCount));
}

void bakeEquipmentList(Task& task, const World& world, std::string_view word, ItemType type) {
    // Effect and description are given once per grade and shared by all logs; name, price and
    // unlock belong to the single piece.
    const std::vector<Yaml> grades =
        readItems(task.readYaml(World::equipmentPath(word))["grades"], World::GradeCount, "grades");
    ListWriter list;
    for (const Catalog::Entry& log : world.logs) {
        for (int grade = 1; grade <= World::GradeCount; ++grade) {
            const Yaml& shared = grades[grade - 1].allowKeys({"effect", "description"});
            const Catalog::Entry& piece = *world.list(type).find(World::pieceName(log.name, word, grade));
            piece.source.allowKeys({"id", "name", "price", "unlock"});
            // The first grade is owned from the start on each log, so its piece may give neither
            // price nor unlock.
            Listing listing(world, piece, EquipmentUnlocks, grade == 1);
            if (listing.state == InitialState::Locked) {
                checkKeyKind(log, grade, piece.source["unlock"]["kind"]);
            }
            listing.description = shared["description"];
            listing.sortKey = piece.id;
            listing.parameter = readEquipmentEffect(type, shared["effect"]);
            listing.logId = log.id;
            listing.grade = grade;
            listing.addTo(list);
        }
    }
    // The file number is the type's value plus one, so the type with value 0 goes to gd/eq1.bin.
    list.write(task, fmt::format("gd/eq{}.bin", static_cast<int>(type) + 1));
}

/// The keys that an item with this effect has, beside those of every item.
std::vector<std::string_view> effectKeys(ItemParam::Type effect) {
    switch (effect) {
        case ItemParam::Type::Develop: return {"flags"};
        case ItemParam::Type::MoldSpores: return {"value"};
        case ItemParam::Type::LifeSupport: return {"duration", "group"};
        // An effect without a case of its own counts as a timed one with a value.
        default: return {"value", "duration", "group"};
    }
}

std::vector<float> readEffectValues(const World& world, const Yaml& item, ItemParam::Type effect) {
    // The effects share one list of floats: Develop puts in the id of each flag, LifeSupport
    // nothing and the others a single number.
    switch (effect) {
        case ItemParam::Type::Develop: {
            std::vector<float> flags;
            for (const Yaml& flag : item["flags"].items()) {
                flags.push_back(static_cast<float>(world.flags[flag].id));
            }
            if (flags.empty()) {
                item.fail("an item that sets no flag does nothing");
            }
            return flags;
        }
        case ItemParam::Type::MoldSpores: return {static_cast<float>(readCount(item["value"], MoldPlaces))};
        case ItemParam::Type::RareBoost: return {static_cast<float>(readCount(item["value"], RareRateScale))};
        case ItemParam::Type::LifeSupport: return {};
        default: return {readPositive(item["value"])};
    }
}

flatbuffers::Offset<ItemParam::ItemEntry> packEffect(Task& task, DataBuilder& builder, const World& world,
                                                     const Catalog::Entry& entry) {
    const Yaml& item = entry.source;
    const ItemParam::Type effect = item["effect"].choice(EffectWords);
    std::vector<std::string_view> keys = effectKeys(effect);
    // The key list also decides whether the effect is timed, so adding `duration` to an effect's
    // keys brings in the group, the seconds and the confirm message as well.
    const bool timed = std::ranges::count(keys, "duration") > 0;
    keys.insert(keys.end(), {"id", "name", "description", "price", "unlock", "effect"});
    item.allowKeys(keys);

    // An untimed effect is written with group 0 and duration 0.
    const int group = timed ? readCount(item["group"], TimedGroupCount) : 0;
    if (timed) {
        // Group 2 refers to CONFIRM_TO_USE_ITEM_GROUP_2, a name that bakeMessages defines when a
        // message has that id.
        task.refer(MessageName, fmt::format("CONFIRM_TO_USE_ITEM_GROUP_{}", group), item["group"].location());
    } else if (effect == ItemParam::Type::MoldSpores) {
        task.refer(MessageName, "CONFIRM_TO_USE_ITEM_MOLD_SPORE", item.location());
    }
    const std::vector<float> values = readEffectValues(world, item, effect);
    return ItemParam::CreateItemEntryDirect(builder, entry.id, effect, group, timed ? readSeconds(item["duration"]) : 0,
                                            &values, itemTab(item));
}

}  // namespace

void bakeLogList(Task& task) {
    const World world(task);
    checkFirstLogs(world);
    ListWriter list;
    int position = 0;
    for (const Catalog::Entry& log : world.logs) {
        log.source.allowKeys({"id", "code", "box", "name", "description", "owned", "price", "unlock", "secret_until",
                              "mold_interval", "kinds", "grades"});
        Listing listing(world, log, LogUnlocks, log.source.get("owned", false));
        checkNoCircle(world.logs, log, "completed_log");
        if (listing.unlock.type() == ConditionType::Medals) {
            checkMedalGoal(world, log, listing.unlock.value());
        }
        if (const Yaml other = log.source.find("secret_until")) {
            // This relies on the state set by the constructor. Secret then replaces Locked while
            // the unlock condition stays in the entry, and `unveil` gets the id of the awaited
            // log.
            if (listing.state != InitialState::Locked) {
                other.fail("a secret log is locked when it appears, so it needs 'unlock'");
            }
            listing.state = InitialState::Secret;
            listing.unveil = Condition(ConditionType::WoodState, world.logs[other].id);
        }
        if (listing.name.isMap() && listing.name.has("text")) {
            // A name written as `{text: key}` is taken from the shared texts. Just a pointer is
            // kept, and addTo then prefers it to `name`.
            listing.keyedName = &task.text(listing.name.allowKeys({"text"})["text"]);
        }
        listing.description = log.source["description"];
        // Logs sort by their written order, counted from 1, whereas equipment sorts by id.
        listing.sortKey = ++position;
        listing.parameter = static_cast<float>(log.source["box"].choice(BoxWords));
        listing.addTo(list);
    }
    list.write(task, "gd/wl.bin");
}

void bakeEquipment(Task& task) {
    const World world(task);
    for (const auto& [word, type] : EquipmentWords) {
        bakeEquipmentList(task, world, word, type);
    }
}

void bakeItems(Task& task) {
    const World world(task);
    ListWriter list;
    TableWriter<ItemParam::Data, ItemParam::ItemEntry> effects;
    int position = 0;
    for (const Catalog::Entry& item : world.items) {
        // The offset belongs to the writer it was built with, so `effects` is both the builder and
        // the target. This call also rejects unknown keys before the listing reads the entry.
        effects.add(packEffect(task, effects, world, item));
        Listing listing(world, item, ItemUnlocks, false);
        checkNoCircle(world.items, item, "item");
        // Without an `item` condition `other` is false, and the catalog is not asked for a name
        // that does not exist.
        if (const Yaml other = item.source.find("unlock").find("item");
            other && !isDevelopItem(world.items[other].source)) {
            other.fail("only a developed item can unlock another");
        }
        listing.description = item.source["description"];
        listing.sortKey = ++position;
        listing.addTo(list);
    }
    list.write(task, "gd/il.bin");
    effects.write(task, "gd/ip.bin");
}

}  // namespace bake
