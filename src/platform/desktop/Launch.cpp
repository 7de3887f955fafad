#include "platform/desktop/Launch.h"

#include <glib.h>

#include "engine/base/Log.h"

namespace platform {

bool launch(std::vector<std::string> command) {
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& argument) { return argument.data(); });
    // What the program prints stays out of the log: it may repeat its arguments, and a mail holds a password.
    constexpr auto Flags =
        static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
    const bool started = g_spawn_async(nullptr, arguments.data(), nullptr, Flags, nullptr, nullptr, nullptr, nullptr);
    if (!started) {
        engine::log::warning("Cannot start {}", command.front());
    }
    return started;
}

}  // namespace platform
