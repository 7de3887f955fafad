/*
 * Turns scripts and finger targets written in YAML into the game's tables gd/sc.bin and gd/tr.bin.
 * Each script gets its own ScriptCompiler, which reads the start conditions first and then turns
 * the steps into commands in written order. On the way it tracks which flags must be on at that
 * point and rejects steps that come too early. The vocabularies below translate words, and a
 * Phrase yields the code and its numbers. The two tables meet in targetId: point_at writes the
 * same hash that bakeTargets stores as the entry's id, so both must keep using that function.
 */
#include "bake/data/Arguments.h"
#include "bake/data/DataSteps.h"
#include "bake/data/TableWriter.h"
#include "bake/data/World.h"
#include "foundation/Hash.h"
#include "rules/inventory/SystemFlag.h"
#include "schemas/Script_generated.h"
#include "schemas/Tutorial_generated.h"

namespace bake {
namespace {

using namespace GameData;
using Opcode = Script::CommandType;
using Start = Script::StartConditionType;

// Cannot clash with a real target, because targetId never returns a negative number.
constexpr int NoTarget = -1;
constexpr int Landscape = 1;
constexpr std::pair<std::string_view, int> Layouts[] = {{"portrait", 0}, {"landscape", Landscape}};

// In the inner braces, an Argument is filled in from what the script writes, and a plain number is
// passed on as it stands. Only the flag condition yields a number here. ScriptCompiler::compile
// relies on that, since it takes each number of a condition for a flag that is on.
const Vocabulary<Start> StartConditions = {
    {"flag", {Start::FlagOn, {Argument::Flag}}},
    {"quest_cleared", {Start::QuestNotificationPending}},
    {"museum_has_news", {Start::MuseumUnconfirmed}},
};

/// The steps that take names and numbers. Every word that waits begins with "wait_for".
const Vocabulary<Opcode> Steps = {
    {"set_flag", {Opcode::SetFlag, {Argument::Flag, 1}}},
    {"clear_flag", {Opcode::SetFlag, {Argument::Flag, 0}}},
    {"give", {Opcode::AddItem, {Argument::UsableItem, Argument::ItemQuantity}}},
    {"grow", {Opcode::SpawnFunglings, {Argument::Kind, Argument::Count}}},
    {"grow_molds", {Opcode::SpawnMolds, {Argument::Count}}},
    {"hide_finger", {Opcode::SetTutorialTarget, {NoTarget}}},
    {"save", {Opcode::RequestSave}},
    {"wait_for_food", {Opcode::WaitForFoodUsed}},
    {"wait_for_use", {Opcode::WaitForItemUsed, {Argument::UsableItem}}},
    {"wait_for_harvests", {Opcode::WaitForHarvestCount, {Argument::Count}}},
    {"wait_for_kind_page", {Opcode::WaitForLibConfirmed, {Argument::Kind}}},
    {"wait_for_no_molds", {Opcode::WaitForNoMolds}},
    {"wait_for_owned", {Opcode::WaitForItemOwned, {Argument::Goods}}},
    {"wait_for_box", {Opcode::WaitForPlantChanged, {Argument::Box}}},
    {"wait_for_no_dialog", {Opcode::WaitForNoModalDialog}},
    {"wait_for_messages", {Opcode::WaitForEventQueueIdle}},
    {"wait_for_quest", {Opcode::WaitForRewardPanelConfirmed}},
    {"wait_for_flag", {Opcode::WaitForFlag, {Argument::Flag, 1}}},
    {"wait_for_flag_clear", {Opcode::WaitForFlag, {Argument::Flag, 0}}},
};

/// Where the finger can point: the tutor that is asked, and the parameters it reads.
const Vocabulary<const char*> Spots = {
    {"change_box_button", {"PlantScene", {0}}},
    {"harvest", {"Plant", {0}}},
    {"mold", {"Plant", {1}}},
    {"menu_button", {"MainMenu", {0}}},
    {"log_list_button", {"MainMenu", {1}}},
    {"food_button", {"FoodPanel", {0}}},
    {"item_button", {"FoodPanel", {6}}},
    {"library_button", {"FpPanel", {2}}},
    {"museum_button", {"FpPanel", {3}}},
    {"quest_button", {"FpPanel", {4}}},
    {"item_list", {"ItemDialog", {Argument::ListedItem}}},
    {"item_list_close", {"ItemDialog", {-1}}},
    {"purchase_ok", {"PurchaseDialog", {Argument::Goods, 1}}},
    {"purchase_cancel", {"PurchaseDialog", {Argument::Goods, 0}}},
    {"use_item_ok", {"UseItemDialog", {-2, Argument::UsableItem}}},
    {"use_item_cancel", {"UseItemDialog", {-1, Argument::UsableItem}}},
    {"log_list", {"PlantSetList", {Argument::Log}}},
    {"log_list_close", {"PlantSetList", {-1}}},
    {"develop_button", {"WoodDialog", {Argument::EquipmentType}}},
    {"log_dialog_close", {"WoodDialog", {4}}},
    {"kind_list", {"FunglingList", {0, Argument::LibraryEntry}}},
    {"kind_list_close", {"FunglingList", {1}}},
    {"kind_page_close", {"FunglingDetail"}},
};

/// Saves hold the current target's id, so it comes from the name and survives any reordering.
int targetId(std::string_view name) {
    // The mask clears the sign bit, so a hash of 0x80000001 becomes 1 and the result fits a
    // non-negative int. Renaming a target changes its id.
    return static_cast<int>(rktlib::fnv1Hash(name) & std::numeric_limits<int>::max());
}

/// Turns the steps of one script into commands, keeping track of the flags that are sure to be set.
class ScriptCompiler {
public:
    ScriptCompiler(Task& task, const World& world, DataBuilder& builder, bool isFirstScript)
        : task_(task), world_(world), builder_(builder), isFirstScript_(isFirstScript) {}

    // Call this once for each compiler, because commands_ and setFlags_ are not reset. The
    // conditions must be read before the steps, whose checks depend on the flags they add.
    flatbuffers::Offset<Script::ScriptEntry> compile(const Catalog::Entry& script) {
        script.source.allowKeys({"id", "when", "steps"});
        Offsets<Script::StartCondition> conditions;
        for (const Yaml& source : script.source.find("when").oneOrMany()) {
            const Phrase condition(world_, Clause(source), StartConditions);
            // The flag counts as on from the first step, so a script that starts on
            // SecondLogAvailable can ask for landscape without setting it.
            setFlags_.insert(condition.numbers.begin(), condition.numbers.end());
            conditions.push_back(Script::CreateStartConditionDirect(builder_, condition.code, &condition.numbers));
        }
        addSteps(script.source["steps"]);
        return Script::CreateScriptEntryDirect(builder_, script.id, &conditions, &commands_);
    }

private:
    void addSteps(const Yaml& steps) {
        for (const Yaml& step : steps.items()) {
            addStep(Clause(step));
        }
    }

    void addStep(const Clause& step) {
        const std::string& word = step.word.string();
        if (word == "message" || word == "message_over_dialog") {
            task_.refer(MessageName, step.argument.string(), step.argument.location());
            // Command arguments are strings, so the difference between the two words travels as
            // "0" or "1".
            add(Opcode::ShowMessage, {step.argument.string(), word == "message" ? "0" : "1"});
        } else if (word == "point_at") {
            task_.refer(TargetName, step.argument.string(), step.argument.location());
            add(Opcode::SetTutorialTarget, {std::to_string(targetId(step.argument.string()))});
        } else if (word == "analytics" || word == "attribution") {
            add(word == "analytics" ? Opcode::SendAnalyticsEvent : Opcode::SendAttributionEvent,
                {step.argument.string()});
        } else if (word == "ask_rotation") {
            addRotation(step.argument);
        } else {
            addNumericStep(step);
        }
    }

    void addNumericStep(const Clause& step) {
        const Phrase phrase(world_, step, Steps);
        // Must run before noteFlag below: a first script that opens by waiting for SavingAllowed
        // has to fail, although that same wait would then mark the flag as set.
        if (step.word.string().starts_with("wait_for")) {
            checkMayWait(step.word);
        }
        if (phrase.code == Opcode::SpawnFunglings) {
            checkGrowsInOriginalBox(step.word, phrase.numbers.front());
        } else if (phrase.code == Opcode::SetFlag || phrase.code == Opcode::WaitForFlag) {
            // The flag is the first number and its state the last: set_flag and wait_for_flag end
            // in 1, their clearing counterparts in 0. Once a wait is over, the flag is as sure as
            // after setting it, so both opcodes are noted alike.
            noteFlag(phrase.numbers.front(), phrase.numbers.back() != 0);
        }
        std::vector<std::string> arguments;
        for (const int number : phrase.numbers) {
            arguments.push_back(std::to_string(number));
        }
        add(phrase.code, arguments);
    }

    /// The steps under "then" are skipped when the player declines.
    void addRotation(const Yaml& request) {
        const int layout = request.allowKeys({"to", "then"})["to"].choice(Layouts);
        // The request counts as a wait, so in the first script it needs SavingAllowed too.
        checkMayWait(request);
        if (layout == Landscape && !isSet(SystemFlag::SecondLogAvailable)) {
            request.fail("the screen cannot turn to landscape before SecondLogAvailable is set");
        }
        // Neither the skip nor the label carries a name, so nothing would pair them up if
        // rotations were nested. Two in a row are allowed, because the mark is taken back at the
        // end.
        if (std::exchange(inRotation_, true)) {
            request.fail("one ask_rotation cannot stand inside another");
        }
        const std::set<int> flagsBefore = setFlags_;
        // For `to: landscape` and `then: [save]` the commands are RequestRotation "1",
        // SkipToLabelIfFailed, RequestSave and Label. The label has to come after the last
        // optional step, as it marks where both outcomes meet again.
        add(Opcode::RequestRotation, {std::to_string(layout)});
        add(Opcode::SkipToLabelIfFailed, {});
        addSteps(request.find("then"));
        add(Opcode::Label, {});
        // Keeps a flag only if it is on whether the player accepts or declines. With A and B on
        // before, steps that set C and clear B leave A and C; C is then dropped, since declining
        // skips it, and only A remains.
        std::erase_if(setFlags_, [&](int flag) { return !flagsBefore.contains(flag); });
        inRotation_ = false;
    }

    void checkMayWait(const Yaml& step) const {
        if (isFirstScript_ && !isSet(SystemFlag::SavingAllowed)) {
            step.fail("the first script must set SavingAllowed before it waits");
        }
    }

    // One log of the original box that has the kind is enough. World::library puts the plain and
    // dried kinds into every log, so these two pass as soon as there is an original log.
    void checkGrowsInOriginalBox(const Yaml& step, int kind) const {
        const auto growsThere = [&](const Catalog::Entry& log) {
            return log.source["box"].choice(BoxWords) == GameEnums::PlantType::Original &&
                   std::ranges::count(world_.library(log), kind) > 0;
        };
        if (std::ranges::none_of(world_.logs, growsThere)) {
            step.fail("scripts act on the original box, where this kind does not grow");
        }
    }

    void noteFlag(int flag, bool set) {
        if (set) {
            setFlags_.insert(flag);
        } else {
            setFlags_.erase(flag);
        }
    }

    bool isSet(SystemFlag flag) const { return setFlags_.contains(static_cast<int>(flag)); }

    // The vector of strings is finished before the command's own table is begun, because
    // FlatBuffers cannot build one inside the other.
    void add(Opcode opcode, const std::vector<std::string>& arguments) {
        commands_.push_back(Script::CreateScriptCommand(builder_, opcode, builder_.CreateVectorOfStrings(arguments)));
    }

    // The compiler holds references, so all three must outlive it. The builder must be the one
    // that writes the table, since offsets mean nothing in another buffer.
    Task& task_;
    const World& world_;
    DataBuilder& builder_;
    bool isFirstScript_;
    bool inRotation_ = false;
    std::set<int> setFlags_;
    Offsets<Script::ScriptCommand> commands_;
};

}  // namespace

void bakeScripts(Task& task) {
    const World world(task);
    Catalog scripts("script");
    for (const std::string& path : task.list("data/scripts", ".yaml")) {
        scripts.addAll(task.readYaml(path), 0);
    }
    TableWriter<Script::Data, Script::ScriptEntry> table;
    for (const Catalog::Entry& script : scripts) {
        // The lowest id decides, not the file or the place in it. A new script with a lower id
        // therefore takes over the rule about SavingAllowed.
        const bool isFirst = script.id == std::ranges::min_element(scripts, {}, &Catalog::Entry::id)->id;
        table.add(ScriptCompiler(task, world, table, isFirst).compile(script));
    }
    table.write(task, "gd/sc.bin");
}

void bakeTargets(Task& task) {
    const World world(task);
    Catalog targets(TargetName);
    for (const std::string& path : task.list("data/targets", ".yaml")) {
        const Yaml file = task.readYaml(path);
        for (const auto& [name, spots] : file.entries()) {
            targets.add({name, targetId(name), spots});
        }
    }
    TableWriter<Tutorial::Data, Tutorial::TutorialEntry> table;
    for (const auto& [name, id, spots] : targets) {
        Offsets<Tutorial::TutorialStep> steps;
        // A target is one spot or a list of spots, and each becomes a step in the written order.
        for (const Yaml& source : spots.oneOrMany()) {
            const Phrase spot(world, Clause(source), Spots);
            steps.push_back(Tutorial::CreateTutorialStepDirect(table, spot.code, &spot.numbers));
        }
        table.add(Tutorial::CreateTutorialEntryDirect(table, id, &steps));
        task.define(TargetName, name);
    }
    table.write(task, "gd/tr.bin");
}

}  // namespace bake
