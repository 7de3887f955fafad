// The backup service's answers, as any server or a meddler on the way could give them: one backup and then one
// restore, each answer read from the input.

#include <cstdlib>

#include <fmt/format.h>

#include "FuzzInput.h"
#include "app/backup/BackupRecords.h"
#include "app/backup/BackupResultCode.h"
#include "app/backup/BackupRun.h"
#include "foundation/save/GameStateKeeper.h"
#include "platform/recording/RecordingServices.h"
#include "service/BuiltInService.h"
#include "support/Stage.h"
#include "support/TestGame.h"

using engine::HttpRequest;
using engine::HttpResponse;

namespace {

const BackupRun::Report Silent = [](int, const char*) {};

struct World {
    TestGame game;
    platform::RecordingServices device;
    Stage stage;
};

World& world() {
    static World world;
    return world;
}

std::string pieceOf(const HttpResponse& answer) {
    return fmt::format("{:03}{}", answer.status, answer.body);
}

/// A whole save image, as the game uploads it.
const engine::Bytes Image = saveImageOf(std::vector<std::uint8_t>{0xa1, 'x'});

/// Runs a backup and a restore of what it gave, each request answered by `answer`.
template <class Answer>
void backUpAndRestore(Answer answer) {
    BackupRecords::DiscardUserInfoFromUserDefaults();
    const BackupRequests requests([&](HttpRequest request) { return answer(std::move(request)); });
    const BackupRun::Backup backup = BackupRun().RegisterBackupDataThread(requests, Silent, Image);
    const bool backedUp = backup.code == BackupResultCode::Success;
    if (backedUp && (backup.userId.empty() || backup.password.empty())) {
        std::abort();  // a backup that no one could restore, reported as made
    }
    const BackupRun::Download download = BackupRun().RestoreBackupDataThread(
        requests, Silent, backedUp ? backup.userId : "123456789", backedUp ? backup.password : "ABCDEFGHJKLM");
    if (download.code == BackupResultCode::Success && download.image.empty()) {
        std::abort();
    }
    if (!download.image.empty() &&
        GameStateKeeper::checkStateImageIntegrity(download.image) != rktlib::ErrorCode::Success) {
        std::abort();  // a broken image would replace the player's save
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    world();
    FuzzInput input(data, size);
    backUpAndRestore([&input](const HttpRequest&) { return answerOf(input.next()); });
    return 0;
}

/// The answers of the real service to a backup and its restore.
std::vector<std::string> fuzzSeeds() {
    world();
    service::BuiltInService service(world().game.writableDirectory() / "store");
    std::vector<std::string> pieces;
    backUpAndRestore([&](const HttpRequest& request) {
        // Every request goes to the built-in host, so the interceptor answers each.
        HttpResponse answer = service.interceptor()(request).value_or(HttpResponse{});
        pieces.push_back(pieceOf(answer));
        return answer;
    });
    return {FuzzInput::join(pieces)};
}
