#include <optional>

#include "app/GameApplication.h"
#include "engine/io/Files.h"
#include "platform/desktop/HostProgram.h"
#include "service/BuiltInService.h"

namespace {

/// One store for all of the user's data directories, so that a backup can move between them.
std::filesystem::path backupStoreDirectory() {
    const std::filesystem::path shared = platform::userDataDirectory();
    return (shared.empty() ? std::filesystem::path(engine::Files::getWritablePath()) : shared) / "service";
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<service::BuiltInService> builtInService;
    return platform::runDesktopProgram(argc, argv, [&] {
        builtInService.emplace(backupStoreDirectory());
        return std::make_unique<GameApplication>();
    });
}
