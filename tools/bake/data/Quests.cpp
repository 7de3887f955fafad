/*
 * Bakes the quests and the rewards for clearing them, and rejects content that play could not
 * fulfil. bakeQuests reads the pages in order and numbers the quests through, while packConditions
 * turns the needs of a quest into codes and numbers by the Conditions vocabulary and puts each to
 * canBeMet. bakeRewards goes through the rewards by rising number of quests. Rewards and goods are
 * checked both ways: readUnlockReward demands that the goods name the same number of quests, and
 * checkPromisesKept that each number named by a log or an item has its reward.
 */
#include "bake/data/Arguments.h"
#include "bake/data/DataSteps.h"
#include "bake/data/TableWriter.h"
#include "bake/data/World.h"
#include "schemas/RewardPanel_generated.h"
#include "schemas/Reward_generated.h"

namespace bake {
namespace {

using namespace GameData;
using GameEnums::ItemType;
using Type = RewardPanel::ClearConditionType;

constexpr int QuestCount = 100;
// With 100 quests this makes five pages, page_1.yaml to page_5.yaml.
constexpr int QuestsPerPage = 20;
constexpr std::size_t MaxConditions = 31;
constexpr int SlotsPerLog = 27;
/// The quest window has pictures for one, two and three quests to go.
constexpr int MaxRewardGap = 3;
/// Life support is shown in whole hours and counted up to ten days.
constexpr int ShortestLifeSupport = 3600;
constexpr int LongestLifeSupport = 864000;

/// The types that play can meet; the others cannot be written.
const Vocabulary<Type> Conditions = {
    {"days", {Type::DaysPlayed, {Argument::Count}}},
    {"points", {Type::CumulativeFp, {Argument::Count}}},
    {"harvest_kind", {Type::FunglingHarvests, {Argument::Kind, Argument::Count}}},
    {"harvest_attribute", {Type::AttributeHarvests, {Argument::Attribute, Argument::Count}}},
    {"harvest", {Type::TotalHarvests, {Argument::Count}}},
    {"kind_on_log", {Type::FunglingOnLog, {Argument::Kind, Argument::Count}}},
    {"attribute_on_log", {Type::AttributeOnLog, {Argument::Attribute, Argument::Count}}},
    {"alike_on_log", {Type::SameKindOnLog, {Argument::Count}}},
    {"on_log", {Type::FunglingsOnLog, {Argument::Count}}},
    {"medals", {Type::Medals, {Argument::Medal, Argument::Count}}},
    {"feed", {Type::FoodsUsed, {Argument::Count}}},
    {"complete_log", {Type::WoodCompletion, {Argument::Log}}},
    {"own", {Type::ItemOwned, {Argument::Goods}}},
    {"develop", {Type::DevelopedEquipments, {Argument::Count}}},
    {"assistance", {Type::OtasukeUsed, {Argument::Count}}},
    {"use_item", {Type::ItemUsed, {Argument::UsableItem, Argument::Count}}},
    {"replant", {Type::Replantings, {Argument::Count}}},
    {"replant_to_original", {Type::ReplantingsToOrigin, {Argument::Count}}},
    {"life_support", {Type::LifeSupportTime, {Argument::Seconds}}},
    {"backups", {Type::Backups, {Argument::Count}}},
    {"use_effect", {Type::ItemTypeUsed, {Argument::Effect, Argument::Count}}},
};

/// These are forgotten after each look at a log, so two sorts of them never hold together.
bool isMomentary(Type type) {
    // `on_log` is not among these, so it may stand beside one of them.
    return type == Type::FunglingOnLog || type == Type::AttributeOnLog || type == Type::SameKindOnLog;
}

bool hasUsableItem(const World& world, ItemParam::Type effect) {
    // Items that develop something do not count as usable, so a quest to use that effect is always
    // refused.
    return effect != ItemParam::Type::Develop && std::ranges::any_of(world.items, [&](const Catalog::Entry& item) {
               return item.source["effect"].choice(EffectWords) == effect;
           });
}

bool hasKindWith(const World& world, int attribute) {
    return std::ranges::any_of(world.kinds, [&](const Catalog::Entry& kind) {
        // A kind without attributes gives the inner search nothing to look at and so does not
        // match.
        return std::ranges::any_of(kind.source.find("attributes").items(),
                                   [&](const Yaml& name) { return world.attributes[name].id == attribute; });
    });
}

bool canBeDeveloped(const World::Goods& goods) {
    // Outside the items a price marks what is not owned from the start, because Listing refuses a
    // price on owned things.
    return goods.type == ItemType::Item ? isDevelopItem(goods.entry.source) : goods.entry.source.has("price");
}

bool canBeMet(const World& world, const Clause& clause, const Phrase<Type>& condition) {
    // A phrase of two numbers has its subject first and its goal last, as in an attribute's id and
    // a count. With a single number both names stand for it.
    const int first = condition.numbers.front();
    const int target = condition.numbers.back();
    switch (condition.code) {
        case Type::FunglingOnLog:
        case Type::SameKindOnLog:
        // A log has 27 slots, so `on_log: 27` passes and `on_log: 28` fails.
        case Type::FunglingsOnLog: return target <= SlotsPerLog;
        case Type::AttributeOnLog: return target <= SlotsPerLog && hasKindWith(world, first);
        case Type::AttributeHarvests: return hasKindWith(world, first);
        // A kind gives a medal of one sort once, so there can be no more of that sort than kinds.
        case Type::Medals: return target <= world.kinds.size();
        case Type::ItemOwned: return canBeDeveloped(world.goods(clause.argument));
        case Type::DevelopedEquipments:
            // The first grade is owned from the start and is not developed, hence the minus one.
            // With 10 logs, 3 sorts of equipment and 4 grades the most would be 10 * 3 * 3 = 90.
            return target <= world.logs.size() * std::ssize(EquipmentWords) * (World::GradeCount - 1);
        case Type::LifeSupportTime:
            return target >= ShortestLifeSupport && target <= LongestLifeSupport &&
                   hasUsableItem(world, ItemParam::Type::LifeSupport);
        case Type::ItemTypeUsed: return hasUsableItem(world, static_cast<ItemParam::Type>(first));
        // A type without a case is taken as possible, so a new type with a natural limit needs its
        // own case above.
        default: return true;
    }
}

Offsets<RewardPanel::ClearCondition> packConditions(DataBuilder& builder, const World& world, const Yaml& needs) {
    Offsets<RewardPanel::ClearCondition> packed;
    std::set<Type> momentaryTypes;
    for (const Yaml& source : needs.oneOrMany()) {
        const Clause clause(source);
        const Phrase condition(world, clause, Conditions);
        if (!canBeMet(world, clause, condition)) {
            source.fail("this condition can never be met");
        }
        if (isMomentary(condition.code)) {
            // The set holds types and not conditions, so two `kind_on_log` may stand together, but
            // `kind_on_log` and `alike_on_log` may not.
            momentaryTypes.insert(condition.code);
        }
        packed.push_back(RewardPanel::CreateClearConditionDirect(builder, condition.code, &condition.numbers));
    }
    if (momentaryTypes.size() > 1) {
        needs.fail("a quest can use only one of kind_on_log, attribute_on_log and alike_on_log");
    }
    // Tested after the loop, so a fault in a single condition is reported first, at its own place.
    if (packed.empty() || packed.size() > MaxConditions) {
        needs.fail("a quest has 1 to {} conditions", MaxConditions);
    }
    return packed;
}

void checkPage(const Yaml& page) {
    const auto isOpen = [](const Yaml& quest) { return quest.get("open", false); };
    // None open fails just as two do; a quest without `open` counts as closed.
    if (std::ranges::count_if(readItems(page, QuestsPerPage, "quests on a page"), isOpen) != 1) {
        page.fail("exactly one quest of a page is open from the start");
    }
}

/// The number of quests that a log's or an item's own entry promises; 0 when it waits for something else.
int promisedQuests(const Catalog::Entry& goods) {
    return goods.source.find("unlock").get("quests", 0);
}

std::vector<int> readUnlockReward(const World& world, const Yaml& name, int quests) {
    const World::Goods goods = world.goods(name);
    // A reward after 12 quests cannot unlock a log that says `quests: 15`. Equipment fails here
    // too, since its unlock words do not include `quests` and its promise is therefore 0.
    if (promisedQuests(goods.entry) != quests) {
        name.fail("'{}' must be locked by 'unlock: {{quests: {}}}'", name.string(), quests);
    }
    if (goods.entry.source.has("secret_until")) {
        name.fail("'{}' may still be secret, and a secret log cannot be unlocked", name.string());
    }
    // An unlock carries two numbers, the type and the id, where a points reward carries one; the
    // reward's kind tells them apart.
    return {static_cast<int>(goods.type), goods.entry.id};
}

void checkPromisesKept(const World& world, const std::set<std::string>& unlocked) {
    // Equipment is left out because it cannot wait for a number of quests.
    for (const Catalog* catalog : {&world.logs, &world.items}) {
        for (const Catalog::Entry& goods : *catalog) {
            if (promisedQuests(goods) > 0 && !unlocked.contains(goods.name)) {
                goods.source["unlock"].fail("no reward unlocks '{}'", goods.name);
            }
        }
    }
}

}  // namespace

void bakeQuests(Task& task) {
    const World world(task);
    Catalog wallpapers("wallpaper");
    // Wallpaper ids start at 1, so a 0 in the content is refused.
    wallpapers.addAll(task.readYaml("data/wallpapers.yaml"), 1);

    TableWriter<RewardPanel::Data, RewardPanel::RewardPanelEntry> table;
    int id = 0;
    for (int number = 1; number <= QuestCount / QuestsPerPage; ++number) {
        const Yaml page = task.readYaml(fmt::format("data/quests/page_{}.yaml", number));
        checkPage(page);
        for (const Yaml& quest : page.items()) {
            quest.allowKeys({"id", "open", "special", "needs", "wallpaper", "event", "title", "description"});
            // The count runs on across the pages: page 2 must begin with quest 21. A gap, a repeat
            // or a swap fails at the first quest out of place.
            if (quest["id"].integer() != ++id) {
                quest.fail("expected quest {} here", id);
            }
            // The conditions are built before the entry, since FlatBuffers cannot begin a vector
            // or table inside an open table.
            const auto conditions = table.CreateVector(packConditions(table, world, quest["needs"]));
            table.add(RewardPanel::CreateRewardPanelEntry(
                table, id, quest.get("open", false), quest.get("special", false), table.text(quest["title"]),
                table.text(quest["description"]), conditions, wallpapers[quest["wallpaper"]].id,
                table.CreateString(quest.get<std::string>("event", ""))));
        }
    }
    table.write(task, "gd/rp.bin");
}

void bakeRewards(Task& task) {
    const World world(task);
    const Yaml file = task.readYaml("data/rewards.yaml");
    TableWriter<Reward::Data, Reward::RewardEntry> table;
    std::set<std::string> unlocked;
    int previous = 0;
    for (const Yaml& reward : file.items()) {
        const bool unlocks = reward.has("unlock");
        // A reward has either `unlock` or `points`; with both, `points` is refused as an unknown
        // key.
        const int quests = readCount(reward.allowKeys({"quests", unlocks ? "unlock" : "points"})["quests"], QuestCount);
        // After a reward at 10 quests the next may come at 11, 12 or 13. `previous` starts at 0,
        // so the first comes at 3 at the latest.
        if (quests <= previous || quests > previous + MaxRewardGap) {
            reward.fail("a reward comes 1 to {} quests after the one before", MaxRewardGap);
        }
        previous = quests;
        const std::vector<int> parameters =
            unlocks ? readUnlockReward(world, reward["unlock"], quests) : std::vector{readCount(reward["points"])};
        if (unlocks) {
            unlocked.insert(reward["unlock"].string());
        }
        const auto kind = unlocks ? Reward::RewardKind::Unlock : Reward::RewardKind::Fp;
        table.add(Reward::CreateRewardEntry(table, quests, Reward::CreateRewardDirect(table, kind, &parameters)));
    }
    // This needs the names from all the rewards, so it cannot run inside the loop.
    checkPromisesKept(world, unlocked);
    table.write(task, "gd/rw.bin");
}

}  // namespace bake
