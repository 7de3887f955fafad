/*
 * Bakes a miniature game from YAML strings and reads the resulting binary tables back, or looks
 * for the expected words in the error text. The fixture first puts the game's files in place; a
 * test may then replace some of them, runs the bake and only afterwards opens the baked assets.
 * The unaltered game has to bake without an error, because the table of faults changes one passage
 * at a time and relies on the rest being accepted. Expected ids and weights come from the YAML
 * below, so a change there has to be carried into the tests.
 */
#include <list>

#include "bake/BakeFixture.h"
#include "bake/data/DataSteps.h"
#include "bake/layout/LayoutStep.h"
#include "foundation/Hash.h"
#include "schemas/HoplaLink_generated.h"
#include "schemas/ItemList_generated.h"
#include "schemas/Message_generated.h"
#include "schemas/Script_generated.h"
#include "schemas/Tutorial_generated.h"
#include "schemas/WoodParam_generated.h"

using namespace GameData;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// `line` for each number from `first` to `last`, which stands where it has an "#".
std::string repeat(int first, int last, std::string_view line) {
    std::string text;
    // Both ends count, and a `first` above `last` gives an empty text.
    for (int number = first; number <= last; ++number) {
        for (const char letter : line) {
            // Both branches are strings so that the conditional has one type. Numbers go in
            // without padding and at each "#": for 2, "{name: f#, duration: #m}" becomes "{name:
            // f2, duration: 2m}".
            text += letter == '#' ? std::to_string(number) : std::string(1, letter);
        }
        // The newline also ends the last line, so results can be joined directly to more YAML.
        text += '\n';
    }
    return text;
}

/// The smallest game that bakes.
std::map<std::string, std::string> smallGame() {
    // The entries depend on one another and can't be changed alone: the reward at 3 quests unlocks
    // `key`, whose own condition names 3 quests, and `elm` waits for `oak` while staying secret
    // until `ash`. The three logs share one list of grades through a YAML anchor, so an edit to
    // that text alters all of them. Line positions matter too, as some tests expect an error at a
    // given line.
    std::map<std::string, std::string> files = {
        {"data/kinds/all.yaml", R"(plain: {id: 1, name: P, rarity: 1, points: 1, description: D}
dried: {id: 2, name: D, rarity: 1, points: 1, description: D}
fig: {id: 4, name: F, rarity: 1, points: 5, description: Figgy, attributes: [tasty]}
gem: {id: 3, name: G, rarity: 1, points: 9, description: D}
)"},
        {"data/logs.yaml", R"(oak:
  {id: 0, code: A, box: original, name: O, description: D, owned: true, mold_interval: 2h, kinds: [gem, fig],
   grades: &grades [{key: fig, weights: {fig: 7}, weights_after_key: {fig: 6}},
                    {key: fig, weights: {fig: 5}, weights_after_key: {fig: 4, gem: 1}},
                    {key: fig, weights: {fig: 3}, weights_after_key: {fig: 2, gem: 2}}]}
ash: {id: 3, code: B, box: seasonal, name: A, description: D, owned: true, mold_interval: 1h, kinds: [gem, fig],
      grades: *grades}
elm: {id: 1, code: C, box: original, name: E, description: D, mold_interval: 1h, kinds: [gem, fig], grades: *grades,
      price: 50, unlock: {completed_log: oak}, secret_until: ash}
)"},
        {"data/items.yaml", R"(
dome: {id: 1, name: N, description: D, price: 5, effect: life_support, duration: 1h, group: 1}
key: {id: 2, name: N, description: D, price: 5, effect: develop, flags: [Tune], unlock: {quests: 3}}
)"},
        {"data/attributes.yaml", "{tasty: 1, shy: 2}"},
        {"data/flags.yaml", "Tune: 70"},
        {"data/medals.yaml", "[{rarity: 1, copper: 2, silver: 3, gold: 4}]"},
        {"data/molds.yaml", "fuzz: {id: 0, taps: 1, weight: 1}"},
        {"data/foods.yaml", repeat(1, 5, "- {name: f#, duration: #m, interval: 5s, rare_bonus: 0}")},
        {"data/museum.yaml", "- {room: 1, kinds: [dried, fig, gem]}\n" + repeat(2, 14, "- {room: #, kinds: [plain]}")},
        {"data/music.yaml", "[{file: tune, name: T}]"},
        {"data/wallpapers.yaml", "wall: 1"},
        {"data/rewards.yaml", "- {quests: 1, points: 5}\n- {quests: 3, unlock: key}\n"},
        {"data/notifications.yaml", "normal_0: [{in_days: 1, hour: 9, minute: 0, text: T}]"},
        {"data/reward_links.yaml", "gift: {id: 7, check: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1, give: [dome, 2]}"},
        {"data/tunables.yaml", "{SparklingRate: 1, SparklingRateLibraryCompleted: 2, RewardPanelRemindInterval: 3}"},
        {"data/targets/all.yaml", "shop: [{purchase_ok: elm.heater.2}, {item_list: key}, {kind_list: fig}, mold]"},
        {"data/scripts/all.yaml", R"(later:
  id: 10
  when: [{flag: SecondLogAvailable}, quest_cleared]
  steps:
    - ask_rotation: {to: landscape, then: [{message_over_dialog: HELLO}]}
    - point_at: shop
opening:
  id: 1
  steps: [{set_flag: SavingAllowed}, {grow: [gem, 2]}, wait_for_food, hide_finger]
)"},
        {"text/messages/all.yaml", R"(HELLO:
  window: gardener
  on_close: {attribution: greeted}
  pages: [One, {image: picture.png, text: {ja: Ni, zhtw: Er, en: Two}}]
CONFIRM_TO_USE_ITEM_GROUP_1: {window: question, text: Sure}
)"},
    };
    // The three types get the same text and so the same ids 1 to 9, three pieces for each log. The
    // first piece of an owned log has no price; the second and third do.
    for (const char* type : {"light", "humidifier", "heater"}) {
        files[fmt::format("data/equipment/{}.yaml", type)] = "grades:\n" +
                                                             repeat(1, 3, "- {effect: #, description: D}") +
                                                             R"(logs:
  oak: [{id: 1, name: N}, {id: 2, name: N, price: 5, unlock: {kind: fig}}, {id: 3, name: N, price: 6}]
  ash: [{id: 4, name: N}, {id: 5, name: N, price: 7}, {id: 6, name: N, price: 8}]
  elm: [{id: 7, name: N}, {id: 8, name: N, price: 9}, {id: 9, name: N, price: 9}]
)";
    }
    for (int page = 1; page <= 5; ++page) {
        // Closes the brace that the prefixes below leave open. It holds no "#", so `repeat` copies
        // it unchanged.
        const std::string rest = "needs: {harvest: 5}, wallpaper: wall, title: T, description: D}";
        // Page 2 gives quest 21 with `open: true` and then 22 to 40 without it; page 5 ends at
        // 100. Ids run on from page to page, and a page has exactly one open quest.
        files[fmt::format("data/quests/page_{}.yaml", page)] =
            repeat(page * 20 - 19, page * 20 - 19, "- {id: #, open: true, " + rest) +
            repeat(page * 20 - 18, page * 20, "- {id: #, " + rest);
    }
    return files;
}

// Copies a FlatBuffers vector into a standard one, which the matchers and fmt::join can take and
// print. The pointer is dereferenced unchecked, so the field must be present in the table.
template <class T>
std::vector<T> toVector(const flatbuffers::Vector<T>* values) {
    return {values->begin(), values->end()};
}

class DataSteps : public BakeFixture {
protected:
    // GoogleTest builds a new fixture for each test, so edits made by one test don't reach the
    // next.
    DataSteps() {
        for (const auto& [path, text] : smallGame()) {
            put(path, text);
        }
    }

    // Runs the data tasks together with one task that stands in for the producers of the music,
    // the picture and the museum layouts, and returns the error text, which is empty on success.
    // Without that extra task the references from the data would have nothing to resolve to.
    std::string bakeData() {
        return errorsOf([](bake::Baker& baker) {
            bake::addDataTasks(baker);
            baker.addTask("other assets", [](bake::Task& task) {
                // The unaltered game bakes with both files empty, so their presence is enough
                // here.
                task.write("audio/bgm/tune.ogg", "");
                task.write("picture.png", "");
                for (int room = 1; room <= 14; ++room) {
                    for (const char* shape : {"", "_w"}) {
                        // Four spots in each room and shape are the limit that the fault table
                        // tests: five kinds in room 1 ask for null_fungling_005, which is not
                        // defined.
                        for (int spot = 1; spot <= 4; ++spot) {
                            // Room 3, shape "_w" and spot 2 give
                            // "gr/anim/museum/museum_thema_03_w.bin:null_fungling_002".
                            task.define(bake::PlaceholderName,
                                        fmt::format("gr/anim/museum/museum_thema_{:02d}{}.bin:null_fungling_{:03d}",
                                                    room, shape, spot));
                        }
                    }
                }
            });
        });
    }

    // Opens a baked asset as its root table without copying or verifying it. The reference points
    // into bytes kept in `buffers_` and stays valid until the fixture is destroyed. Call it after
    // `bakeData`, and with the `Root` that belongs to the path, as a wrong type is not noticed.
    template <class Root>
    const Root& baked(const std::string& path) {
        return *flatbuffers::GetRoot<Root>(buffers_.emplace_back(asset(path)).data());
    }

private:
    // A list, because its elements never move. In a vector, growth could relocate the strings and
    // leave the tables opened earlier pointing at freed memory.
    std::list<std::string> buffers_;
};

// The grades write `fig` before `gem`, but the baked order is gem (3), then fig (4). Ids and
// weights are parallel lists, so a weight in the wrong place would silently belong to another
// kind.
TEST_F(DataSteps, WeightsFollowTheOrderOfTheEncyclopedia) {
    ASSERT_EQ(bakeData(), "");
    const auto& oak = baked<WoodParam::Data>("gd/wd/wp0000.bin");
    // 2h in seconds.
    EXPECT_EQ(oak.mold_interval(), 7200);
    // Kind 2 is `dried`, which the log's `kinds` leave out, yet the library has an entry for it.
    EXPECT_EQ(oak.library()->LookupByKey(2)->fungling_id(), 2u);
    EXPECT_EQ(oak.library()->LookupByKey(4)->fungling_id(), 4u);
    const auto& second = *oak.grades()->Get(1);
    EXPECT_THAT(toVector(second.rates()->fungling_ids()), ElementsAre(3, 4));
    // The second grade gives `gem` no weight before the key is found. It keeps its place with a 0
    // instead of being dropped.
    EXPECT_THAT(toVector(second.rates()->weights()), ElementsAre(0, 5));
    EXPECT_THAT(toVector(second.rates_after_key()->weights()), ElementsAre(1, 4));
}

// Only the art checks run here, on the fixture's YAML and a single picture. One run has to name
// several missing files, so the check must not stop at the first.
TEST_F(DataSteps, ThingsWithoutTheirArtAreNamed) {
    const std::string errors = errorsOf([](bake::Baker& baker) {
        bake::addArtChecks(baker);
        baker.addTask("art", [](bake::Task& task) { task.write("gr/img/fungling/plant/fvxp_0003.webp", ""); });
    });
    for (const char* missing :
         {"fvxp_0001_05.webp", "fvxp_0004.webp", "fvxl_0003.webp", "wood_003.bin", "mold_0.bin"}) {
        EXPECT_THAT(errors, HasSubstr(missing));
    }
    // The third line of the kinds file is `fig`, whose id 4 gives the missing fvxp_0004.webp.
    EXPECT_THAT(errors, HasSubstr("data/kinds/all.yaml:3"));
    // The one picture that was written must not be reported, although fvxl_0003.webp for the same
    // id is.
    EXPECT_THAT(errors, testing::Not(HasSubstr("fvxp_0003.webp")));
}

// The initial state is worked out from the other fields. Light 1 belongs to an owned log and has
// no price, light 2 has an unlock condition, and light 3 has only a price. `elm` has both an
// unlock condition and `secret_until`, and Secret wins over Locked.
TEST_F(DataSteps, FirstStatesFollowFromTheConditions) {
    ASSERT_EQ(bakeData(), "");
    using enum ItemList::InitialState;
    const auto& lights = *baked<ItemList::Data>("gd/eq1.bin").entries();
    EXPECT_EQ(lights.LookupByKey(1)->initial_state(), Owned);
    EXPECT_EQ(lights.LookupByKey(2)->initial_state(), Locked);
    // The condition `kind: fig` is stored as the id of fig.
    EXPECT_EQ(lights.LookupByKey(2)->unlock_condition()->value(), 4);
    EXPECT_EQ(lights.LookupByKey(3)->initial_state(), Normal);
    const auto& elm = *baked<ItemList::Data>("gd/wl.bin").entries()->LookupByKey(1);
    EXPECT_EQ(elm.initial_state(), Secret);
    // The id of `ash`, named by `secret_until`.
    EXPECT_EQ(elm.unveil_condition()->value(), 3);
    EXPECT_EQ(elm.unlock_condition()->type(), ItemList::ConditionType::CompletedLibrary);
}

TEST_F(DataSteps, ScriptsBecomeCommandsThatFindTheirTargets) {
    ASSERT_EQ(bakeData(), "");
    // `later`, with id 10, is written before `opening`, with id 1. LookupByKey is a binary search,
    // so it finds both only if the bake sorts the entries by id.
    const auto& scripts = *baked<Script::Data>("gd/sc.bin").entries();
    // Turns a script into one line for each command, the type followed by its arguments, so that a
    // whole script can be compared at once.
    const auto listing = [&](int id) {
        std::vector<std::string> lines;
        for (const auto* command : *scripts.LookupByKey(id)->commands()) {
            lines.push_back(Script::EnumNameCommandType(command->type()));
            for (const auto* argument : *command->args()) {
                lines.back() += " " + argument->str();
            }
        }
        return lines;
    };
    // The small game has one target, `shop`. Its id is read from the baked file and then expected
    // in the script, which proves that the two files agree without fixing the number here.
    const auto& target = *baked<Tutorial::Data>("gd/tr.bin").entries()->Get(0);
    EXPECT_THAT(listing(1),
                ElementsAre("SetFlag 2 1", "SpawnFunglings 3 2", "WaitForFoodUsed", "SetTutorialTarget -1"));
    // The steps under `then` stand between SkipToLabelIfFailed and Label, so a refused rotation
    // passes over the message and goes on with the finger. The cast gives the id the signed form
    // expected in the argument.
    EXPECT_THAT(listing(10), ElementsAre("RequestRotation 1", "SkipToLabelIfFailed", "ShowMessage HELLO 1", "Label",
                                         fmt::format("SetTutorialTarget {}", static_cast<int>(target.id()))));
    EXPECT_THAT(toVector(scripts.LookupByKey(10)->start_conditions()->Get(0)->params()), ElementsAre(16));

    std::vector<std::string> steps;
    for (const auto* step : *target.steps()) {
        steps.push_back(fmt::format("{} {}", step->tutor()->str(), fmt::join(toVector(step->params()), " ")));
    }
    // Names are resolved to ids: elm.heater.2 is the second heater of elm, id 8, and `kind_list:
    // fig` ends in 4.
    EXPECT_THAT(steps, ElementsAre("PurchaseDialog 2 8 1", "ItemDialog 2 2", "FunglingList 0 0 4", "Plant 1"));
}

TEST_F(DataSteps, MessagesKeepTheirPagesAndLinksOnlyTheirDigests) {
    ASSERT_EQ(bakeData(), "");
    const auto& hello = *baked<Message::MessageTable>("gd/ms.bin").entries()->LookupByKey("HELLO");
    EXPECT_EQ(hello.type(), Message::MessageType::Gardener);
    EXPECT_EQ(hello.finalize_commands()->Get(0)->type(), Message::CommandType::AttributionEvent);
    EXPECT_EQ(hello.pages()->Get(1)->image()->str(), "picture.png");
    // The languages are written as ja, zhtw, en, but a lookup by key needs them sorted in the
    // baked page.
    EXPECT_EQ(hello.pages()->Get(1)->texts()->LookupByKey("zhtw")->text()->str(), "Er");

    const auto& link = *baked<HoplaLink::Data>("gd/hl.bin").entries()->LookupByKey(7);
    // The first digest is taken over the `check` text as written, the second over the same
    // characters with the 1 in front.
    EXPECT_EQ(link.first_digest(), rktlib::fnv1Hash(std::string(31, 'a') + "1"));
    EXPECT_EQ(link.second_digest(), rktlib::fnv1Hash("1" + std::string(31, 'a')));
}

TEST_F(DataSteps, FaultsAreRefusedWithTheirPlace) {
    struct Fault {
        // The first occurrence of `before` in `file` is replaced by `after`, and `error` has to
        // appear somewhere in the resulting text. `before` must exist in the file: otherwise
        // `find` returns npos and `replace` throws.
        std::string file, before, after, error;
    };
    const std::string kinds = "data/kinds/all.yaml", logs = "data/logs.yaml", lights = "data/equipment/light.yaml",
                      items = "data/items.yaml", quests = "data/quests/page_2.yaml", rewards = "data/rewards.yaml",
                      scripts = "data/scripts/all.yaml", need = "{harvest: 5}", never = "can never be met";
    // Each row breaks one rule and leaves the others intact. For instance, `group: 4` is out of
    // range, while `group: 2` is in range but lacks its confirmation message. Rewards at 1 and 3
    // quests are accepted; moving the first to 3 or 4 leaves a step of 0 or -1, and both are
    // refused.
    const Fault faults[] = {
        {kinds, "[tasty]", "[nasty]", "kinds/all.yaml:3: unknown attribute 'nasty'"},
        {kinds, "id: 3", "id: 4", "same id as 'fig'"},
        {kinds, "Figgy", R"("1\n2\n3\n4\n5")", "at most 4 lines"},
        {kinds, "Figgy", "あいうえおかきくけこさしすせそたちつて", "wider than"},
        {kinds, "rarity: 1, points: 9", "rarity: 2, points: 9", "no row for this rarity"},
        {kinds, "gem:", "new: {id: 5, name: N, rarity: 1, points: 1, description: D}\ngem:", "'new' grows on no log"},
        {"data/museum.yaml", ", gem", "", "'gem' has no place in the museum"},
        {"data/museum.yaml", "gem]", "gem, plain, dried]",
         "museum.yaml:1: there is no placeholder 'gr/anim/museum/museum_thema_01.bin:null_fungling_005'"},
        {"data/medals.yaml", "copper: 2", "copper: 1", "copper must be above 1"},
        {"data/foods.yaml", "interval: 5s", "interval: 30s", "runs out before"},
        {"data/foods.yaml", "duration: 1m", "duration: 60", "expected a time"},
        {logs, "box: seasonal", "box: original", "id 3 must be owned and belong to the seasonal box"},
        {logs, "key: fig", "key: gem", "no weight before it is found"},
        {logs, "{fig: 2, gem: 2}", "{fig: 2}", "'gem' has no weight in the last table"},
        {logs, "{fig: 7}", "{fig: 7, plain: 1}", "unknown key 'plain'"},
        {logs, "completed_log: oak", "completed_log: elm", "waits for itself"},
        {logs, "completed_log: oak", "medals: 7", "only 6 medals"},
        {logs, "completed_log: oak", "quests: 6", "no reward unlocks 'elm'"},
        {lights, "kind: fig", "kind: gem", "'gem' does not grow on 'oak' at grade 1"},
        {lights, ", {id: 6, name: N, price: 8}", "", "expected 3 pieces"},
        {lights, "{id: 1, name: N}", "{id: 1, name: N, price: 1}", "owned from the start"},
        {items, "life_support", "mold_cure", "unknown name 'mold_cure'"},
        {items, "group: 1", "group: 4", "outside 1 to 3"},
        {items, "group: 1", "group: 2", "no message 'CONFIRM_TO_USE_ITEM_GROUP_2'"},
        {items, "[Tune]", "[]", "does nothing"},
        {quests, need, "{harvest: 0}", "page_2.yaml:1: 0 is outside"},
        {quests, need, "{on_log: 28}", never},
        {quests, need, "{life_support: 59m}", never},
        {quests, need, "{own: oak}", never},
        {quests, need, "{harvest_attribute: [shy, 1]}", never},
        {quests, need, "{use_effect: [speed, 1]}", never},
        {quests, need, "{use_item: [key, 1]}", "cannot be held or used"},
        {quests, need, "{harvest_kind: fig}", "takes 2 arguments"},
        {quests, need, "[{alike_on_log: 2}, {kind_on_log: [fig, 2]}]", "only one of"},
        {quests, "open: true, ", "", "exactly one quest"},
        {quests, "id: 22", "id: 23", "expected quest 22"},
        {rewards, "quests: 1", "quests: 3", "1 to 3 quests after"},
        {rewards, "quests: 1", "quests: 4", "1 to 3 quests after"},
        {rewards, "quests: 3", "quests: 2", "must be locked by"},
        {scripts, "{set_flag: SavingAllowed}, ", "", "must set SavingAllowed"},
        {scripts, "SecondLogAvailable", "Tune", "cannot turn to landscape"},
        {scripts, "HELLO", "BYE", "no message 'BYE'"},
        {scripts, "point_at: shop", "point_at: ship", "no finger target 'ship'"},
        {"text/messages/all.yaml", "picture.png", "gone.png", "no asset 'gone.png'"},
    };
    const auto game = smallGame();
    for (const Fault& fault : faults) {
        std::string text = game.at(fault.file);
        // `replace` works on the copy in `text`, so `game` keeps the original for the restoring
        // `put` below.
        put(fault.file, text.replace(text.find(fault.before), fault.before.size(), fault.after));
        // The replacement text is printed on failure, since it tells the rows apart better than
        // the file name.
        EXPECT_THAT(bakeData(), HasSubstr(fault.error)) << fault.after;
        put(fault.file, game.at(fault.file));
    }
    // With each file restored the game has to bake again, which shows that the failed bakes left
    // nothing behind that spoils a later one.
    EXPECT_EQ(bakeData(), "");
}

// This fault needs two files changed together, which a row of the table above can't express. The
// reward for `elm` has to exist, or the bake would complain that no reward unlocks it, and
// `secret_until: ash` stays in place to cause the conflict.
TEST_F(DataSteps, ARewardCannotUnlockASecretLog) {
    std::string logs = smallGame().at("data/logs.yaml");
    const std::string_view condition = "completed_log: oak";
    put("data/logs.yaml", logs.replace(logs.find(condition), condition.size(), "quests: 4"));
    put("data/rewards.yaml", "[{quests: 3, unlock: key}, {quests: 4, unlock: elm}]");
    EXPECT_THAT(bakeData(), HasSubstr("may still be secret"));
}

}  // namespace
