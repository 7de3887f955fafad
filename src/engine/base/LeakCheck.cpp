#include "engine/base/LeakCheck.h"

#ifdef __SANITIZE_ADDRESS__
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <sanitizer/lsan_interface.h>
#include <unistd.h>
#endif

namespace engine {

#ifdef __SANITIZE_ADDRESS__
namespace {

/// Whether a thread other than this one is running or ending, rather than resting in a wait.
bool anotherThreadIsBusy() {
    const std::string self = std::to_string(gettid());
    for (const std::filesystem::directory_entry& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The state follows the name, which is in brackets and may hold anything.
        const auto nameEnd = line.rfind(')');
        if (task.path().filename() != self && nameEnd != std::string::npos && line.substr(nameEnd + 2, 1) != "S") {
            return true;
        }
    }
    return false;
}

void waitForTheOtherThreadsToRest() {
    constexpr auto Patience = std::chrono::seconds(2);
    constexpr auto Step = std::chrono::milliseconds(10);
    for (std::chrono::milliseconds waited{0}; waited < Patience && anotherThreadIsBusy(); waited += Step) {
        std::this_thread::sleep_for(Step);
    }
}

}  // namespace

bool LeakCheck::leakedSoFar() {
    waitForTheOtherThreadsToRest();
    return __lsan_do_recoverable_leak_check() != 0;
}

void LeakCheck::atTheEnd() {
    waitForTheOtherThreadsToRest();
    __lsan_do_leak_check();
}
#else
bool LeakCheck::leakedSoFar() {
    return false;
}

void LeakCheck::atTheEnd() {}
#endif

}  // namespace engine
