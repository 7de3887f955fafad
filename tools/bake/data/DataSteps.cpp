/*
 * Registers the data steps with the baker, each under a name such as `data: kinds`, through a
 * static step object that is given the registering function.
 */
#include "bake/data/DataSteps.h"

#include "bake/core/Baker.h"

namespace bake {

void addDataTasks(Baker& baker) {
    // A bake function gets its task from this table, so a new one must be listed here as well as
    // declared.
    static constexpr std::pair<std::string_view, void (*)(Task&)> Tasks[] = {
        {"kinds", bakeKinds},
        {"medals", bakeMedals},
        {"museum", bakeMuseum},
        {"log parameters", bakeLogParameters},
        {"log list", bakeLogList},
        {"equipment", bakeEquipment},
        {"items", bakeItems},
        {"quests", bakeQuests},
        {"rewards", bakeRewards},
        {"strings", bakeStrings},
        {"messages", bakeMessages},
        {"scripts", bakeScripts},
        {"finger targets", bakeTargets},
        {"foods", bakeFoods},
        {"molds", bakeMolds},
        {"music list", bakeMusicList},
        {"notifications", bakeNotifications},
        {"reward links", bakeRewardLinks},
        {"tunables", bakeTunables},
    };
    for (const auto& [name, work] : Tasks) {
        baker.addTask(fmt::format("data: {}", name), work);
    }
}

namespace {
// Constructed during static initialisation, which is how addDataTasks reaches the baker without a
// call from here.
const Baker::Step step(addDataTasks);
}

}  // namespace bake
