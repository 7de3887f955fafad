/*
 * Runs backups and restores as jobs in a list, each with a worker for the network steps. The main
 * thread reads or checks the save image, while the worker does the requests and posts progress
 * back. When the steps are done, the worker posts a last call that starts a short pause, after
 * which the job is removed and the caller hears the result. Failures found before a worker is
 * needed are answered at once.
 */
#include "app/backup/BackupManager.h"

#include "app/backup/BackupRun.h"
#include "app/backup/BackupWorker.h"
#include "engine/scene/Director.h"
#include "foundation/bridge/NetworkUtils.h"
#include "foundation/events/EventQueue.h"
#include "foundation/save/GameStateManager.h"
#include "foundation/settings/PreferencesManager.h"
#include "foundation/text/StringTableData.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogicStates.h"
#include "rules/quests/RewardPanelManager.h"
#include "ui/messages/MessageDialogFactory.h"

using namespace engine;
using namespace BackupResultCode;
using rktlib::ErrorCode;

namespace {

constexpr float FinalPauseSeconds = 0.5f;

constexpr const char* GeneralErrorMessage = "BACKUP_000";
constexpr const char* DamagedImageMessage = "BACKUP_022_";

/// The codes that are not listed take one of the two messages above.
const std::map<int, const char*> ZPS_ERROR_TO_STRING = {
    {ImageNotRestored, DamagedImageMessage},
    {RestoreRefused, "BACKUP_009"},
    {1011, "BACKUP_309"},
    {NoSuchBackup, "BACKUP_309"},
    {1013, "BACKUP_309"},
    {1014, "BACKUP_310"},
    {TooSoon, "BACKUP_015"},
    {DamagedImage + static_cast<int>(ErrorCode::BadVersion), "BACKUP_017_"},
};

// An empty callback is skipped, since calling one would throw. The lambda copies the step name as
// a pointer only, so the name must be a string literal or live as long.
void NotifyProgress(const BackupManager::Progress& progress, int percent, const char* stepName) {
    if (progress) {
        Director::getInstance().getScheduler().runOnMainThread([=] { progress(percent, stepName); });
    }
}

int CreateBackupData(Bytes& image) {
    GameStateManager& saves = GameStateManager::getInstance();
    // After a failed save the newest file is not the game that the player means to back up.
    const bool isCurrent = !saves.hasLastSaveFailed() && saves.getSavedStateMemory(image) == ErrorCode::Success;
    return isCurrent ? Success : NoSaveImage;
}

/// Loads the image into blocks of its own, so that the running game does not change.
ErrorCode tryToDeserialize(const Bytes& image) {
    ScriptManager scripts;
    EventQueue::EventQueueSerializedData events;
    Inventory inventory;
    PreferencesManager preferences;
    PlantLogicStates logs;
    RewardPanelManager quests;
    return GameStateKeeper::loadStateFromMemory(image, {&scripts, &events, &inventory, &preferences, &logs, &quests});
}

// The trial load comes first, and the || stops there if it fails, so an image that cannot be read
// never becomes a save file. A failed write gives the same code. The flag is set only once the
// file is written.
int adoptImage(const Bytes& image) {
    if (tryToDeserialize(image) != ErrorCode::Success ||
        GameStateManager::getInstance().saveStateFromMemory(image, IGameState::RestoredFromBackup) !=
            ErrorCode::Success) {
        return ImageNotRestored;
    }
    BackupRecords::SetRestoredOrBackupedFlag(true);
    return Success;
}

// A failed download keeps its own code and its image is not touched; the address is handed on in
// both cases.
void RestoreCallback(const BackupManager::RestoreDone& done, const BackupRun::Download& download) {
    done(download.code == Success ? adoptImage(download.image) : download.code, download.address);
}

}  // namespace

/// The callers' callbacks may hold nodes, so they stay here and never cross to the worker.
struct BackupManager::Run {
    ~Run() {
        // The pause task's callback holds an iterator to this run, which becomes invalid here, so
        // the task is marked as ended.
        if (pause) {
            pause->ended = true;
        }
    }

    Progress progress;
    std::function<void()> finish;
    RefPtr<Task> pause;
    std::optional<BackupWorker> worker;  ///< last, so that it ends first
};

// Defined here and not in the header, where Run is incomplete and the list of runs could not be
// destroyed.
BackupManager::BackupManager() = default;

BackupManager::~BackupManager() = default;

// The steps run on the worker, so they must capture plain data by value; whatever touches nodes
// belongs in `finish`. The names that the steps report are passed on as pointers and must outlive
// the post, as literals do.
template <class Steps, class Finish>
void BackupManager::start(const Progress& progress, Steps steps, Finish finish) {
    using Result = std::invoke_result_t<Steps, BackupRun&, BackupRequests, BackupRun::Report>;
    // Shared by both threads without a lock: the worker writes it before it posts the final call,
    // and `finish` reads it after that.
    const auto result = std::make_shared<Result>();
    // List iterators stay valid while other runs come and go, so the lambdas can keep this one
    // until the run is erased.
    const auto run = runs_.emplace(runs_.end());
    run->progress = progress ? progress : [](int, const std::string&) {};
    run->finish = [finish, result] { finish(*result); };
    run->worker.emplace([this, run, steps, result, state = BackupRun()](BackupWorker& worker) mutable {
        const BackupRequests requests([&](HttpRequest request) { return worker.fetch(std::move(request)); });
        *result = steps(state, requests, [&](int percent, const char* stepName) {
            worker.post([=] { run->progress(percent, stepName); });
        });
        worker.post([this, run] { finishAfterPause(run); });
    });
}

void BackupManager::finishAfterPause(std::list<Run>::iterator run) {
    run->pause = Task::timer({}, FinalPauseSeconds, false, [this, run](float) {
        // Moved out first, because the erase destroys the run together with its callback. Erasing
        // before the call also means that `finish` finds this run gone and may start another.
        // After the erase only the local copy is used.
        const auto finish = std::move(run->finish);
        runs_.erase(run);
        finish();
    });
    Director::getInstance().getScheduler().enqueue(*run->pause);
}

void BackupManager::RegisterBackupData(const Progress& progress, const BackupDone& done) {
    NotifyProgress(progress, 5, "BACKUP_REGISTER_1");
    Bytes image;
    // The image is read on the main thread before any worker exists. If there is none, the caller
    // hears it within this call and no run is added.
    if (const int code = CreateBackupData(image); code != Success) {
        done(code, "", "", "");
        return;
    }
    start(
        progress,
        [image](BackupRun& run, const BackupRequests& requests, const BackupRun::Report& report) {
            return run.RegisterBackupDataThread(requests, report, image);
        },
        [done](const BackupRun::Backup& backup) { done(backup.code, backup.userId, backup.password, backup.date); });
}

void BackupManager::RestoreBackupData(const std::string& userId, const std::string& password, const Progress& progress,
                                      const RestoreDone& done) {
    NotifyProgress(progress, 5, "BACKUP_RESTORE_1");
    // Refused before any request is sent, and likewise answered within this call.
    if (!IsRestorable()) {
        done(RestoreRefused, "");
        return;
    }
    start(
        progress,
        [userId, password](BackupRun& run, const BackupRequests& requests, const BackupRun::Report& report) {
            return run.RestoreBackupDataThread(requests, report, userId, password);
        },
        [done](const BackupRun::Download& download) { RestoreCallback(done, download); });
}

void BackupManager::waitUntilIdle() {
    for (Run& run : runs_) {
        run.worker->waitUntilIdle();
    }
}

std::string BackupManager::ErrorMessageFromErrorCode(int code) {
    // The table goes first, so that a listed code keeps its own message even if it lies in the
    // range of damaged images. For example, 1011 gives BACKUP_309, while an unlisted code outside
    // that range gives BACKUP_000.
    if (const auto found = ZPS_ERROR_TO_STRING.find(code); found != ZPS_ERROR_TO_STRING.end()) {
        return found->second;
    }
    return code >= DamagedImage && code <= LastDamagedImage ? DamagedImageMessage : GeneralErrorMessage;
}

void BackupManager::showErrorMessage(int code) {
    // The number tells apart the failures that share a message: 1011 and 1013 both open
    // BACKUP_309, with (1011) or (1013) in it.
    MessageDialogFactory::show(ErrorMessageFromErrorCode(code), {}, fmt::format("({})", code));
}

void BackupManager::SendBackupedUserInfoViaEMail() {
    std::string userId;
    std::string password;
    GetBackupedUserInfoForDisplay(userId, password);
    // An empty id means that there is no backup to write about, so the mailer stays closed.
    if (!userId.empty()) {
        NetworkUtils::openMailer(
            StringTableData::getString("BACKUP_MAIL_SUBJECT"),
            StringTableData::getString("BACKUP_MAIL_BODY", userId, password, GetBackupCreationDateString()));
    }
}
