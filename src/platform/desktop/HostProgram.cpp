/*
 * Turns the command line into a running game. The options are parsed first, then the data
 * directory is locked, and only the copy that gets the lock goes on to open a window, install the
 * services and run the application. Errors thrown on the way end as one line on standard error and
 * a failing exit status.
 */
#include "platform/desktop/HostProgram.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "platform/BuildInfo.h"
#include "platform/SafeArea.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Host.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* Title = "Funglings";
/// Blocks from this size on are mapped on their own. A small picture of 256 by 256 pixels is this large.
constexpr int LargeBlockBytes = 256 * 1024;

// An empty string means that the option was not given.
struct Options {
    std::string dataDirectory;
    std::string settingsFile;
    std::string link;
    engine::Insets safeInsets;
};

fs::path defaultDataDirectory() {
    const fs::path directory = userDataDirectory();
    if (directory.empty()) {
        throw std::runtime_error("HOME is not set; name a directory for the saves with --data");
    }
    return directory;
}

void say(std::string_view line) {
    fmt::print(stderr, "funglings: {}\n", line);
}

// Succeeds only if a link was handed over; a second start without one is a failure.
int yieldToRunningCopy(const HostLock& lock, const fs::path& dataDirectory, const std::string& link) {
    const bool posted = !link.empty() && lock.postLink(link);
    say(fmt::format("The game is already running on {}{}", dataDirectory.string(),
                    posted ? "; it has been handed the link" : ""));
    return posted ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The order matters: the lock comes before anything that uses the directory, and the window before
// the services, which need its density. Locals are destroyed in reverse, so the lock is let go
// last.
int play(const Options& options, const ApplicationFactory& makeApplication) {
    if (!options.settingsFile.empty()) {
        settings().overrideFrom(options.settingsFile);
    }
    const fs::path dataDirectory =
        options.dataDirectory.empty() ? defaultDataDirectory() : fs::absolute(options.dataDirectory);
    const HostLock lock(dataDirectory);
    if (lock.isHeldByAnotherCopy()) {
        return yieldToRunningCopy(lock, dataDirectory, options.link);
    }
    Host::catchSignals();
    engine::Files::setWritableDirectory(dataDirectory);
    engine::HttpClient::getInstance().setCaFile(settings().caFile);

    Window window(Title);
    // The density is read once and captured by value, so the function stays valid after the window
    // is gone.
    services() = makeDesktopServices(dataDirectory, [density = window.getDensity()] { return density; });
    // Delivered before the application exists, so the link is already waiting when the game
    // launches.
    if (!options.link.empty()) {
        links().deliver({options.link});
    }
    const auto application = makeApplication();
    // The host is a temporary, gone at the end of this statement and so before the application and
    // window it refers to.
    return Host(*application, window, lock, options.safeInsets).run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// An XDG_DATA_HOME of /data gives /data/funglings. If it is unset or relative, a HOME of /home/me
// gives /home/me/.local/share/funglings.
fs::path userDataDirectory() {
    // The XDG rules say to ignore a relative path.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "funglings";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local/share/funglings";
    }
    return {};
}

void returnLargeBlocksToTheSystem() {
    // Setting the threshold also stops the library from moving it.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

int runDesktopProgram(int argc, const char* const* argv, const ApplicationFactory& makeApplication) {
    // Comes first, so that the threshold is fixed before any large block is freed.
    returnLargeBlocksToTheSystem();
    Options options;
    CLI::App commandLine("Grow little mushroom creatures on a log.", "funglings");
    commandLine.footer("The mouse is your finger, Ctrl with the wheel pinches, and Escape goes back.");
    commandLine.set_version_flag("--version", fmt::format("{} {}", Title, VersionName));
    commandLine.add_option("--data", options.dataDirectory, "Keep the saves here, not in $XDG_DATA_HOME/funglings")
        ->type_name("DIR");
    commandLine.add_option("--settings", options.settingsFile, "Override the default settings with this JSON file")
        ->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--safe-area",
            [&](const std::string& text) {
                const auto insets = parseInsets(text);
                if (!insets) {
                    // Thrown while parsing, so it is reported like any other mistake on the
                    // command line.
                    throw CLI::ValidationError("--safe-area", "give four whole numbers of pixels, such as 136,0,63,0");
                }
                options.safeInsets = *insets;
            },
            "What a camera, a notch or a gesture bar covers of the screen in from its top, right, bottom and left "
            "edges, "
            "in pixels, with the phone held upright")
        ->type_name("TOP,RIGHT,BOTTOM,LEFT");
    commandLine.add_option("URL", options.link, "A reward link to open")->type_name("");
    // The macro returns from this function on a mistake, and also after --help or --version, so no
    // window opens and no directory is made then.
    CLI11_PARSE(commandLine, argc, argv);

    // Covers a missing home, a directory that cannot be used and whatever else is thrown as a
    // standard exception while the game is set up or runs.
    try {
        return play(options, makeApplication);
    } catch (const std::exception& error) {
        say(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace platform
