#pragma once

/// The tasks that make the files under gd/ from content/data/ and content/text/.
namespace bake {

class Baker;
class Task;

void addDataTasks(Baker& baker);
/// Fails the bake when a picture or layout that the game finds by an id of the data is missing.
void addArtChecks(Baker& baker);

void bakeKinds(Task& task);
void bakeMedals(Task& task);
void bakeMuseum(Task& task);

void bakeLogParameters(Task& task);

void bakeLogList(Task& task);
void bakeEquipment(Task& task);
void bakeItems(Task& task);

void bakeQuests(Task& task);
void bakeRewards(Task& task);

void bakeStrings(Task& task);
void bakeMessages(Task& task);

void bakeScripts(Task& task);
void bakeTargets(Task& task);

void bakeFoods(Task& task);
void bakeMolds(Task& task);
void bakeMusicList(Task& task);
void bakeNotifications(Task& task);
void bakeRewardLinks(Task& task);
void bakeTunables(Task& task);

/// The kinds of name that the tasks define and refer to.
inline constexpr const char* MessageName = "message";
inline constexpr const char* TargetName = "finger target";

}  // namespace bake
