/*
 * Loads the catalogs that names in the data files are looked up in: kinds, logs, items,
 * attributes, flags and equipment. The constructor does all the reading and checks the names
 * against each other; the other public methods then only search what it has loaded. Logs must be
 * read before equipment, whose files are checked against them.
 */
#include "bake/data/World.h"

#include "bake/core/Task.h"
#include "bake/data/Values.h"
#include "rules/inventory/SystemFlag.h"

namespace bake {
namespace {

using GameEnums::ItemType;

/// Bit sets in the save grow with the ids of kinds and flags, so these stay small.
constexpr int HighestId = 999;

// The enumerator's own name becomes the word used in the data files, so renaming one also changes
// what the YAML must say.
#define NAMED_FLAG(name) \
    { #name, SystemFlag::name }
constexpr std::pair<std::string_view, SystemFlag> CodeFlags[] = {
    NAMED_FLAG(TitleShown),
    NAMED_FLAG(SavingAllowed),
    NAMED_FLAG(SeasonsLogShown),
    NAMED_FLAG(ReviewRequested),
    NAMED_FLAG(TutorialFinished),
    NAMED_FLAG(SeasonsLogStarted),
    NAMED_FLAG(SecondLogAvailable),
    NAMED_FLAG(LogListButtonEnabled),
    NAMED_FLAG(LibraryIndexButtonEnabled),
    NAMED_FLAG(LicenseCardButtonEnabled),
    NAMED_FLAG(ItemButtonEnabled),
    NAMED_FLAG(OtasukeButtonEnabled),
    NAMED_FLAG(LibraryButtonEnabled),
    NAMED_FLAG(MuseumButtonEnabled),
    NAMED_FLAG(QuestButtonEnabled),
    NAMED_FLAG(OtasukeExplained),
    NAMED_FLAG(SecondItemTabEnabled),
    NAMED_FLAG(FunglingListTutorialPending),
    NAMED_FLAG(QuestDialogTutorialPending),
    NAMED_FLAG(QuestClearedTutorialPending),
    NAMED_FLAG(QuestCompletedTutorialPending),
    NAMED_FLAG(MuseumTutorialPending),
    NAMED_FLAG(MuseumVisited),
    NAMED_FLAG(AllLibrariesCompleted),
    NAMED_FLAG(RestoredFromBackup),
    NAMED_FLAG(ChangeLogButtonEnabled),
    NAMED_FLAG(LockModeEnabled),
    NAMED_FLAG(ReplantModeEnabled),
    NAMED_FLAG(ReplantAcrossLogsEnabled),
    NAMED_FLAG(RareFunglingsSuppressed),
};
#undef NAMED_FLAG

}  // namespace

World::World(Task& task) {
    for (const std::string& path : task.list("data/kinds", ".yaml")) {
        kinds.addAll(task.readYaml(path), 1, HighestId);
    }
    logs.addAll(task.readYaml("data/logs.yaml"), 0, HighestId);
    items.addAll(task.readYaml("data/items.yaml"), 1, HighestId);
    attributes.addAll(task.readYaml("data/attributes.yaml"), 1, std::numeric_limits<std::int8_t>::max());
    // These flags exist without an entry in flags.yaml, so their source is left empty.
    for (const auto& [name, flag] : CodeFlags) {
        flags.add({std::string(name), static_cast<int>(flag), {}});
    }
    flags.addAll(task.readYaml("data/flags.yaml"), 0, HighestId);

    // list() uses the ItemType value as an index into equipment_, so the order of EquipmentWords
    // must follow the values of the enum, starting from 0.
    for (const auto& [word, type] : EquipmentWords) {
        readEquipment(task.readYaml(equipmentPath(word)), word, equipment_.emplace_back(std::string(word)));
    }
    // goods() returns the first list that has the name, so with a shared name one of the two could
    // not be reached.
    for (const Catalog::Entry& item : items) {
        if (logs.find(item.name)) {
            item.source.fail("'{}' is already the name of a log", item.name);
        }
    }
}

void World::readEquipment(const Yaml& file, std::string_view word, Catalog& pieces) const {
    const Yaml byLog = file.allowKeys({"grades", "logs"})["logs"];
    // The lookup is made only for its failure on an unknown log. The loop after it covers the
    // other direction, where a log has no pieces in the file.
    for (const auto& [name, list] : byLog.entries()) {
        logs[Yaml::scalar(name, list.location())];
    }
    for (const Catalog::Entry& log : logs) {
        int grade = 0;
        for (const Yaml& piece : readItems(byLog[log.name], GradeCount, "pieces, one for each grade")) {
            // The grade comes from the place in the list, counted from 1: the second heater of a
            // log named "oak" is "oak.heater.2".
            pieces.add({pieceName(log.name, word, ++grade), readCount(piece["id"], HighestId), piece});
        }
    }
}

std::string World::equipmentPath(std::string_view word) {
    return fmt::format("data/equipment/{}.yaml", word);
}

std::string World::pieceName(std::string_view log, std::string_view word, int grade) {
    return fmt::format("{}.{}.{}", log, word, grade);
}

const Catalog& World::list(ItemType type) const {
    if (type == ItemType::Wood) {
        return logs;
    }
    return type == ItemType::Item ? items : equipment_.at(static_cast<std::size_t>(type));
}

// Tries the item types in the order of their values and takes the first match. There is no return
// after the loop, so this relies on fail not coming back.
World::Goods World::goods(const Yaml& name) const {
    for (std::size_t i = 0; i < GameEnums::ItemTypeCount; ++i) {
        const auto type = static_cast<ItemType>(i);
        if (const Catalog::Entry* entry = list(type).find(name.string())) {
            return {type, *entry};
        }
    }
    name.fail("unknown log, item or piece of equipment '{}'", name.string());
}

std::vector<int> World::library(const Catalog::Entry& log) const {
    // Every log has these two kinds, so they come first and are not written in the file. Naming
    // one of them there counts as a duplicate and fails, just like naming another kind twice.
    std::vector<int> ids = {PlainKind, DriedKind};
    for (const Yaml& name : log.source["kinds"].items()) {
        const int id = kinds[name].id;
        if (std::ranges::count(ids, id) > 0) {
            name.fail("the log already has the kind '{}'", name.string());
        }
        ids.push_back(id);
    }
    return ids;
}

}  // namespace bake
