/*
 * Runs the program again as a child whose stdout is a pipe, and turns the two numbers it prints
 * into a result. The parent notes the time, spawns, reads until the pipe ends and then collects
 * the exit status; reportToParent() is the child's side. A failure at any of the checked steps is
 * thrown.
 */
#include "game/Child.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Failure.h"
#include "game/Memory.h"

namespace fs = std::filesystem;

namespace bench {

double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Child spawnSelf(const char* flag, const std::string& dataDirectory) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        throw drive::Failure("No pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const std::string self = fs::read_symlink("/proc/self/exe");
    std::vector<std::string> args{self, flag, "--data=" + dataDirectory};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const double start = now();
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed != 0) {
        ::close(pipe[0]);
        throw drive::Failure("Cannot start {}", self);
    }
    std::string said;
    char buffer[256];
    // The read ends with 0 only when no writer is left, which is why the parent closed its own
    // write end above.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::istringstream words(said);
    Child result;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !(words >> result.milliseconds >> result.peakMegabytes)) {
        throw drive::Failure("{} {} failed", self, flag);
    }
    // The child sends a time on the shared clock: started at 5000 and reported at 5230, it took
    // 230 ms.
    result.milliseconds -= start;
    return result;
}

void reportToParent() {
    fmt::print("{} {}\n", now(), peakMegabytes());
    std::fflush(stdout);
}

}  // namespace bench
