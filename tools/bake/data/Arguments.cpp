/*
 * Turns the written arguments of a clause into the flat row of numbers that its signature
 * describes. resolveArguments walks the signature: an Argument takes the next written value and
 * resolve makes one or two numbers of it, while a fixed number is copied and takes no value.
 * Phrase picks the signature by the clause's word and keeps the result beside the code.
 */
#include "bake/data/Arguments.h"

#include "bake/data/World.h"

namespace bake {
namespace {

constexpr std::pair<std::string_view, GameEnums::MedalType> MedalWords[] = {
    {"copper", GameEnums::MedalType::Copper},
    {"silver", GameEnums::MedalType::Silver},
    {"gold", GameEnums::MedalType::Gold},
};

int usableItem(const World& world, const Yaml& name) {
    const Catalog::Entry& item = world.items[name];
    // The item's own source decides, but the error is raised on the name, so it points to where
    // the item is used.
    if (isDevelopItem(item.source)) {
        name.fail("'{}' is developed once and cannot be held or used", item.name);
    }
    return item.id;
}

// Searches the logs in catalog order and takes the first whose library holds the kind. Entries
// count from 1: a kind at index 2 in the library of log 4 gives {4, 3}.
std::vector<int> libraryEntry(const World& world, const Yaml& name) {
    for (const Catalog::Entry& log : world.logs) {
        const std::vector<int> library = world.library(log);
        if (const auto found = std::ranges::find(library, world.kinds[name].id); found != library.end()) {
            return {log.id, static_cast<int>(found - library.begin()) + 1};
        }
    }
    name.fail("'{}' grows on no log", name.string());
}

std::vector<int> resolve(const World& world, Argument argument, const Yaml& value) {
    switch (argument) {
        case Argument::Count: return {readCount(value)};
        case Argument::ItemQuantity: return {readCount(value, MaxItemQuantity)};
        case Argument::Seconds: return {readSeconds(value)};
        case Argument::Kind: return {world.kinds[value].id};
        case Argument::Attribute: return {world.attributes[value].id};
        case Argument::Log: return {world.logs[value].id};
        case Argument::Box: return {static_cast<int>(value.choice(BoxWords))};
        case Argument::Flag: return {world.flags[value].id};
        case Argument::Medal: return {static_cast<int>(value.choice(MedalWords))};
        case Argument::Effect: return {static_cast<int>(value.choice(EffectWords))};
        case Argument::EquipmentType: return {static_cast<int>(value.choice(EquipmentWords))};
        case Argument::UsableItem: return {usableItem(world, value)};
        case Argument::ListedItem: return {itemTab(world.items[value].source), world.items[value].id};
        case Argument::Goods: {
            const World::Goods goods = world.goods(value);
            return {static_cast<int>(goods.type), goods.entry.id};
        }
        case Argument::LibraryEntry: return libraryEntry(world, value);
    }
    // Reached only by an argument without a case. It would add no numbers and shift those after
    // it, so a new Argument needs a case above.
    return {};
}

}  // namespace

std::vector<int> resolveArguments(const World& world, const Clause& clause, const Signature& signature) {
    // A lone argument may be written without a list, and a clause without one gives no values.
    const std::vector<Yaml> values = clause.argument.oneOrMany();
    // Counts what must be written, not the numbers that result: {LibraryEntry, 7, Count} wants 2
    // values but becomes 4 numbers.
    const auto wanted =
        std::ranges::count_if(signature, [](const auto& part) { return std::holds_alternative<Argument>(part); });
    // Must come before the loop, which advances through the values without checking for their end.
    if (std::ssize(values) != wanted) {
        clause.word.fail("'{}' takes {} arguments, not {}", clause.word.string(), wanted, values.size());
    }
    std::vector<int> numbers;
    auto value = values.begin();
    for (const auto& part : signature) {
        if (const Argument* argument = std::get_if<Argument>(&part)) {
            // With that signature, values that resolve to {4, 3} and {5} give 4, 3, 7, 5.
            std::ranges::copy(resolve(world, *argument, *value++), std::back_inserter(numbers));
        } else {
            numbers.push_back(std::get<int>(part));
        }
    }
    return numbers;
}

}  // namespace bake
