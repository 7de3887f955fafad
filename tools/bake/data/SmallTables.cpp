/*
 * Bakes six small YAML files, each into its own binary table under gd/. The public functions share
 * no state and can run in any order; each reads its file, rejects values that break a rule of the
 * game, and packs the rest. All but bakeMolds collect their entries in a TableWriter, which also
 * packs the root. Music and reward links load a World as well, to turn the names of items and
 * flags into ids.
 */
#include <regex>

#include "bake/data/Arguments.h"
#include "bake/data/DataSteps.h"
#include "bake/data/TableWriter.h"
#include "bake/data/World.h"
#include "foundation/Hash.h"
#include "schemas/BgmList_generated.h"
#include "schemas/Food_generated.h"
#include "schemas/GenericParameters_generated.h"
#include "schemas/HoplaLink_generated.h"
#include "schemas/LocalNotification_generated.h"
#include "schemas/Mold_generated.h"

namespace bake {
namespace {

using namespace GameData;

constexpr std::size_t FoodButtonCount = 5;
/// A Fungling grows only while the food runs, and needs a little over two intervals.
constexpr int IntervalsToGrowUp = 3;
constexpr std::size_t MaxNotificationsInSet = 4;
constexpr int NoFlag = -1;

// Gives the id of the first flag of the item named by unlocked_by, or NoFlag when the track has no
// such key. The flags are looked at only after the item has proved to be a developed one, so an
// item that is used up fails even if it lists flags.
int readTrackFlag(const World& world, const Yaml& track) {
    const Yaml name = track.find("unlocked_by");
    if (!name) {
        return NoFlag;
    }
    const Yaml item = world.items[name].source;
    if (!isDevelopItem(item) || item["flags"].items().empty()) {
        name.fail("only a developed item can unlock a track");
    }
    // The shop plays the track that belongs to an item's first flag.
    return world.flags[item["flags"].items().front()].id;
}

flatbuffers::Offset<LocalNotification::Notification> packNotification(DataBuilder& builder, const Yaml& source) {
    source.allowKeys({"in_days", "hour", "minute", "text"});
    // The range is checked before the value is narrowed. 127 is the most that an int8 holds, so a
    // higher limit for the days would let the cast change the number.
    const auto number = [&](std::string_view key, int max) {
        return static_cast<std::int8_t>(source[key].integer(0, max));
    };
    return LocalNotification::CreateNotification(builder, number("in_days", 127), number("hour", 23),
                                                 number("minute", 59), builder.text(source["text"]));
}

}  // namespace

void bakeFoods(Task& task) {
    const Yaml file = task.readYaml("data/foods.yaml");
    TableWriter<Food::Data, Food::FoodEntry> table;
    for (const Yaml& food : readItems(file, FoodButtonCount, "foods")) {
        food.allowKeys({"name", "duration", "interval", "rare_bonus"});
        const int duration = readSeconds(food["duration"]);
        const int interval = readSeconds(food["interval"]);
        // With an interval of 10m, or 600 seconds, the food must last at least 1800 seconds: 30m
        // passes and 29m fails. The product fits an int, because readSeconds returns at most
        // MaxCount.
        if (duration < interval * IntervalsToGrowUp) {
            food.fail("the food runs out before a Fungling has grown");
        }
        table.add(Food::CreateFoodEntry(table, static_cast<float>(duration),
                                        static_cast<float>(food["rare_bonus"].integer(0, RareRateScale)),
                                        static_cast<float>(interval), table.CreateString(food["name"].string())));
    }
    table.write(task, "gd/fd.bin");
}

void bakeMolds(Task& task) {
    const Yaml file = task.readYaml("data/molds.yaml");
    Catalog molds("mold");
    molds.addAll(file, 0);
    if (!molds.find(0)) {
        file.fail("every mold place starts as the mold with the id 0, which is missing");
    }
    DataBuilder builder;
    // The three lists run in parallel: the same index in entries, ids and weights means the same
    // mold, so each pass of the loop must add to all of them. The root holds more than one list,
    // which is why TableWriter is not used here.
    Offsets<Mold::MoldEntry> entries;
    std::vector<int> ids;
    std::vector<int> weights;
    for (const auto& [name, id, mold] : molds) {
        mold.allowKeys({"id", "taps", "weight"});
        entries.push_back(Mold::CreateMoldEntry(builder, id, readCount(mold["taps"])));
        ids.push_back(id);
        // readCount starts at 1, so a weight of 0 cannot be used to leave a mold out.
        weights.push_back(readCount(mold["weight"]));
    }
    builder.Finish(Mold::CreateDataDirect(builder, &entries, &ids, &weights));
    task.writeBuffer<Mold::Data>("gd/md.bin", builder);
}

void bakeMusicList(Task& task) {
    const World world(task);
    const Yaml file = task.readYaml("data/music.yaml");
    // The test for an empty list has to come first, because front() needs an element.
    if (file.items().empty() || file.items().front().has("unlocked_by")) {
        file.fail("a new game plays the first track, so there must be one that is not locked");
    }
    TableWriter<BgmList::Data, BgmList::BGMEntry> table;
    // A track's id is its position in the file, counted from 0. Inserting or moving a track
    // changes the ids of those after it, while adding one at the end leaves the others as they
    // are.
    int id = 0;
    for (const Yaml& track : file.items()) {
        const Yaml fileName = track.allowKeys({"file", "name", "unlocked_by"})["file"];
        task.refer(Journal::Asset, fmt::format("audio/bgm/{}.ogg", fileName.string()), fileName.location());
        table.add(BgmList::CreateBGMEntry(table, id++, readTrackFlag(world, track),
                                          table.CreateString(fileName.string()), table.text(track["name"])));
    }
    table.write(task, "gd/bl.bin");
}

void bakeNotifications(Task& task) {
    // regex_match compares the whole name, so normal_10 is accepted, but normal_11 and normal_01
    // are not.
    static const std::regex SetName("tutorial|normal_([0-9]|10)");
    const Yaml file = task.readYaml("data/notifications.yaml");
    TableWriter<LocalNotification::Data, LocalNotification::LocalNotificationEntry> table;
    for (const auto& [name, set] : file.entries()) {
        if (!std::regex_match(name, SetName)) {
            set.fail("the game never asks for '{}'; known: tutorial, normal_0 to normal_10", name);
        }
        if (set.items().size() > MaxNotificationsInSet) {
            set.fail("a set has at most {} notifications", MaxNotificationsInSet);
        }
        Offsets<LocalNotification::Notification> notifications;
        for (const Yaml& notification : set.items()) {
            notifications.push_back(packNotification(table, notification));
        }
        table.add(LocalNotification::CreateLocalNotificationEntryDirect(table, name.c_str(), &notifications));
    }
    table.write(task, "gd/ln.bin");
}

void bakeRewardLinks(Task& task) {
    static const std::regex CheckValue("[0-9a-z]{32}");
    const World world(task);
    Catalog links("reward link");
    links.addAll(task.readYaml("data/reward_links.yaml"), 0);
    TableWriter<HoplaLink::Data, HoplaLink::HoplaLinkEntry> table;
    for (const auto& [name, id, link] : links) {
        const std::string check = link.allowKeys({"id", "check", "give"})["check"].string();
        if (!std::regex_match(check, CheckValue)) {
            link["check"].fail("a check value is 32 digits and lower-case letters");
        }
        // resolveArguments takes a Clause, so the value of "give" is wrapped in a map with one
        // entry, which Clause splits into word and argument again. Passing on the location lets
        // errors point at the line in the YAML file.
        const Clause gift(Yaml::map({{"give", link["give"]}}, link["give"].location()));
        const std::vector<int> itemAndQuantity =
            resolveArguments(world, gift, {Argument::UsableItem, Argument::ItemQuantity});
        // The entry holds two hashes of the check value, one of the text as written and one of the
        // text read backwards, but not the text itself. The item is the first resolved number and
        // the quantity the last.
        table.add(HoplaLink::CreateHoplaLinkEntry(table, id, rktlib::fnv1Hash(check),
                                                  rktlib::fnv1Hash(std::string(check.rbegin(), check.rend())),
                                                  itemAndQuantity.front(), itemAndQuantity.back()));
    }
    table.write(task, "gd/hl.bin");
}

void bakeTunables(Task& task) {
    // This list is both the set of keys the file may have and the set that is written, so a new
    // tunable needs its name only here and its value in the file.
    const std::vector<std::string_view> names = {"SparklingRate", "SparklingRateLibraryCompleted",
                                                 "RewardPanelRemindInterval"};
    const Yaml file = task.readYaml("data/tunables.yaml").allowKeys(names);
    TableWriter<GenericParameters::Data, GenericParameters::ParameterEntry> table;
    for (const std::string_view name : names) {
        // Zero is allowed.
        if (file[name].number() < 0) {
            file[name].fail("a tunable cannot be negative");
        }
        table.add(GenericParameters::CreateParameterEntry(table, table.CreateString(name), file[name].as<float>()));
    }
    table.write(task, "gd/gp.bin");
}

}  // namespace bake
