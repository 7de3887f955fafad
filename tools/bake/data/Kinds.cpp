/*
 * Bakes the kinds, the medal thresholds and the museum rooms into three files and checks them
 * against each other. The kinds of the World are the common ground: each must grow on some log,
 * have a rarity with a row of medals and stand in some museum room. These checks first gather ids
 * or rarities in a set and then walk over the kinds, so the error can point at the kind that was
 * left out.
 */
#include <sstream>

#include "bake/data/DataSteps.h"
#include "bake/data/TableWriter.h"
#include "bake/data/Values.h"
#include "bake/data/World.h"
#include "bake/layout/LayoutStep.h"
#include "schemas/Fungling_generated.h"
#include "schemas/Medal_generated.h"
#include "schemas/Museum_generated.h"

namespace bake {
namespace {

using namespace GameData;

constexpr int MaxRarity = 5;
constexpr int MuseumRoomCount = 14;
/// The museum's rooms in both shapes, and the parts on which their figures stand.
constexpr const char* MuseumRoomFormat = "gr/anim/museum/museum_thema_{:02d}{}.bin";
constexpr const char* MuseumSpotFormat = "null_fungling_{:03d}";
constexpr int DescriptionLines = 4;
/// In Latin letters; a Japanese or Chinese character counts as two.
constexpr int DescriptionColumns = 36;

// Works on UTF-8 bytes: a continuation byte adds nothing, a lead byte from 0xE0 up starts a
// character of three or four bytes and adds 2, and other bytes add 1. An 'a', an 'é' and a kanji
// are six bytes and 1 + 1 + 2 = 4 columns.
int columns(std::string_view line) {
    constexpr unsigned char FirstThreeByteLead = 0xE0;
    int width = 0;
    for (const unsigned char byte : line) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        width += continuesCharacter ? 0 : byte >= FirstThreeByteLead ? 2 : 1;
    }
    return width;
}

/// The encyclopedia neither wraps a line nor shows a fifth.
LocalizedText readDescription(const Yaml& source) {
    const LocalizedText description = LocalizedText::read(source);
    // Each language is held to the limits by itself, so one long translation is enough to fail.
    for (const std::string& text : description.byLanguage) {
        std::istringstream lines(text);
        int count = 0;
        // A line break at the very end adds no line, because getline finds nothing after it, but
        // an empty line in the middle counts.
        for (std::string line; std::getline(lines, line);) {
            if (++count > DescriptionLines) {
                source.fail("a description has at most {} lines", DescriptionLines);
            }
            if (columns(line) > DescriptionColumns) {
                source.fail("the line '{}' is wider than {} letters", line, DescriptionColumns);
            }
        }
    }
    return description;
}

int readRarity(const Yaml& entry) {
    return static_cast<int>(entry["rarity"].integer(0, MaxRarity));
}

// `fault` finishes a sentence that begins with the kind's name, as in "'x' grows on no log".
void requireEveryKind(const World& world, const std::set<int>& present, std::string_view fault) {
    for (const Catalog::Entry& kind : world.kinds) {
        if (!present.contains(kind.id)) {
            kind.source.fail("'{}' {}", kind.name, fault);
        }
    }
}

void checkEveryKindGrows(const World& world) {
    // The two common kinds are known by number, so there is no written name to fail at and the
    // error gives the folder instead.
    for (const int id : {World::PlainKind, World::DriedKind}) {
        if (!world.kinds.find(id)) {
            throw Error(Location("data/kinds"), "the common kind with the id {} is missing", id);
        }
    }
    std::set<int> growing;
    for (const Catalog::Entry& log : world.logs) {
        // A kind that grows on several logs is kept once.
        std::ranges::copy(world.library(log), std::inserter(growing, growing.end()));
    }
    requireEveryKind(world, growing, "grows on no log");
}

}  // namespace

void bakeKinds(Task& task) {
    const World world(task);
    checkEveryKindGrows(world);

    TableWriter<Fungling::Data, Fungling::FunglingEntry> table;
    for (const auto& [name, id, kind] : world.kinds) {
        kind.allowKeys({"id", "name", "rarity", "points", "attributes", "description"});
        std::vector<std::int8_t> attributes;
        // Attributes are optional; a kind without them gets an empty vector.
        for (const Yaml& attribute : kind.find("attributes").items()) {
            attributes.push_back(static_cast<std::int8_t>(world.attributes[attribute].id));
        }
        const Offsets<Fungling::Description> descriptions = {
            Fungling::CreateDescription(table, table.text(readDescription(kind["description"])))};
        // One description serves all boxes, so each of the PlantCount places holds index 0 of the
        // vector above.
        const std::vector<std::uint16_t> descriptionOfBox(GameEnums::PlantCount, 0);
        table.add(Fungling::CreateFunglingEntry(
            table, id, readCount(kind["points"]), readRarity(kind), table.CreateVector(attributes),
            table.text(kind["name"]), table.CreateVector(descriptions), table.CreateVector(descriptionOfBox)));
    }
    table.write(task, "gd/fg.bin");
}

void bakeMedals(Task& task) {
    const Yaml file = task.readYaml("data/medals.yaml");
    std::vector<Medal::MedalParam> rows;
    std::set<int> rarities;
    for (const Yaml& row : file.items()) {
        row.allowKeys({"rarity", "copper", "silver", "gold"});
        // The reference holds until the next row is added, since the vector may then move. The
        // lowest thresholds that pass the test below are 2, 3 and 4.
        const Medal::MedalParam& medals = rows.emplace_back(readRarity(row), readCount(row["copper"]),
                                                            readCount(row["silver"]), readCount(row["gold"]));
        // One harvest earns one thing, and the first harvest earns the discovery.
        if (medals.copper() <= 1 || medals.silver() <= medals.copper() || medals.gold() <= medals.silver()) {
            row.fail("copper must be above 1, silver above copper and gold above silver");
        }
        if (!rarities.insert(medals.rarity()).second) {
            row.fail("the rarity {} is given twice", medals.rarity());
        }
    }
    const World world(task);
    for (const Catalog::Entry& kind : world.kinds) {
        // A rarity that no kind uses may still have a row; the reverse is an error.
        if (!rarities.contains(readRarity(kind.source))) {
            kind.source["rarity"].fail("data/medals.yaml has no row for this rarity");
        }
    }
    DataBuilder builder;
    // FlatBuffers sorts the rows by their key in place, as its binary search needs, so the content
    // may list them in any order.
    builder.Finish(Medal::CreateData(builder, builder.CreateVectorOfSortedStructs(&rows)));
    task.writeBuffer<Medal::Data>("gd/me.bin", builder);
}

void bakeMuseum(Task& task) {
    const World world(task);
    const Yaml file = task.readYaml("data/museum.yaml");
    TableWriter<Museum::Data, Museum::MuseumEntry> table;
    std::set<int> shown;
    int number = 0;
    for (const Yaml& room : readItems(file, MuseumRoomCount, "rooms")) {
        // The count goes up with the comparison, so the rooms must be written in order from 1.
        if (room.allowKeys({"room", "kinds"})["room"].integer() != ++number) {
            room.fail("expected room {} here", number);
        }
        Offsets<Museum::MuseumSlot> slots;
        for (const Yaml& kind : room["kinds"].items()) {
            shown.insert(world.kinds[kind].id);
            // Spots count from 1 in written order, and the slot is added afterwards, so the first
            // kind of a room stands on null_fungling_001.
            const int spot = static_cast<int>(slots.size()) + 1;
            // The museum skips a kind that has no spot in its room, which would leave it out without a word.
            for (const char* shape : {"", "_w"}) {
                // Room 3 refers to a placeholder in museum_thema_03.bin and to one in
                // museum_thema_03_w.bin, so both shapes need the spot.
                task.refer(
                    PlaceholderName,
                    placeholderName(fmt::format(MuseumRoomFormat, number, shape), fmt::format(MuseumSpotFormat, spot)),
                    kind.location());
            }
            slots.push_back(Museum::CreateMuseumSlot(table, spot, world.kinds[kind].id));
        }
        if (slots.empty()) {
            room.fail("an empty room can never be completed");
        }
        table.add(Museum::CreateMuseumEntry(table, number, table.CreateVector(slots)));
    }
    // This waits for the last room, as a kind may stand in any of them.
    requireEveryKind(world, shown, "has no place in the museum");
    table.write(task, "gd/mu.bin");
}

}  // namespace bake
