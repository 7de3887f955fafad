// Plays the real game from a script, without a window. docs/testing.md lists the words.

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/chrono.h>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

#include "drive/Restart.h"
#include "drive/Script.h"
#include "drive/Word.h"
#include "engine/base/Log.h"
#include "platform/SafeArea.h"
#include "platform/Settings.h"

using namespace drive;
namespace fs = std::filesystem;

namespace {

constexpr const char* TimeFormat = "%Y-%m-%dT%H:%M:%SZ";
// A fixed moment instead of the machine's time, so that runs without --clock all start alike. It
// is also the sample shown when a time cannot be read.
constexpr const char* DefaultClock = "2030-01-31T12:00:00Z";
// A relative path, so the picture lands in the working directory and replaces that of an earlier
// failure.
constexpr const char* FailureScreenshot = "failure.png";

// What one process is told on its command line; the values set here are the defaults. main fills
// in the two directories when they are left empty.
struct Options {
    std::string script;
    std::string dataDirectory;
    std::string settingsFile;
    std::string size = "640x1136";
    std::string safeArea = "0,0,0,0";
    std::string language = "en";
    std::uint32_t seed = 1;
    std::string clock = DefaultClock;
    bool verbose = false;
    int linesDone = 0;
    std::string pendingLine;
    std::string scratchDirectory;
};

// timegm takes the fields as UTC, so the machine's time zone does not shift the game's clock.
engine::Clock::TimePoint parseTime(const std::string& text) {
    std::tm fields{};
    if (!(std::istringstream(text) >> std::get_time(&fields, TimeFormat))) {
        throw Failure("'{}' is not a time like {}", text, DefaultClock);
    }
    return engine::Clock::TimePoint(std::chrono::seconds(timegm(&fields)));
}

// Rounds up to a whole second, so that the clock handed to the next process never lies before the
// time already reached: 12:00:00.2 becomes 12:00:01.
std::string formatTime(engine::Clock::TimePoint time) {
    const std::time_t seconds = std::chrono::ceil<std::chrono::seconds>(time.time_since_epoch()).count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(seconds));
}

std::string makeTemporaryDirectory() {
    // mkdtemp writes the unique name over the six X's in place, which is why the path must be a
    // string of its own that can be changed.
    std::string path = fs::temp_directory_path() / "funglings-drive-XXXXXX";
    if (!mkdtemp(path.data())) {
        throw Failure("Cannot create {}", path);
    }
    return path;
}

/// The address sanitizer looks for leaks by itself only in a process that exits.
void checkForLeaks() {
#ifdef __SANITIZE_ADDRESS__
    // Looks for leaks at once and returns non-zero instead of ending the process. A restart needs
    // this call, since execv replaces the process without the exit at which the check would
    // otherwise run.
    if (__lsan_do_recoverable_leak_check() != 0) {
        throw Failure("Memory has leaked");
    }
#endif
}

/// Puts a new process in this one's place, so that nothing survives but what the game saved.
[[noreturn]] void restart(const Options& options, const Phone::Setup& phone, int linesDone,
                          const std::string& pendingLine = {}) {
    checkForLeaks();
    // The data folder, size and clock come from the phone as it stands now, the rest from the
    // options this process was given. The seed goes up by one so that the next process does not
    // repeat the same draws: a run begun with seed 1 that restarts twice goes on with seeds 2 and
    // 3.
    std::vector<std::string> args = {"funglings-drive",
                                     "--data=" + phone.dataDirectory.string(),
                                     fmt::format("--size={}x{}", phone.size.width, phone.size.height),
                                     "--safe-area=" + options.safeArea,
                                     "--lang=" + options.language,
                                     fmt::format("--seed={}", options.seed + 1),
                                     "--clock=" + formatTime(phone.time),
                                     fmt::format("--verbose={}", options.verbose),
                                     fmt::format("--lines-done={}", linesDone),
                                     "--scratch=" + options.scratchDirectory,
                                     options.script};
    if (!options.settingsFile.empty()) {
        args.push_back("--settings=" + options.settingsFile);
    }
    if (!pendingLine.empty()) {
        args.push_back("--pending=" + pendingLine);
    }
    // Text still in the buffer would be lost when execv replaces the process.
    std::fflush(stdout);
    // These pointers lead into the strings of args, so args must stay unchanged from here on.
    // execv needs the null pointer at the end.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    // Starts the same program file again. execv returns only when it fails; otherwise no
    // destructor runs and main never reaches its clean-up, which leaves the scratch folder for the
    // next process.
    execv(fs::read_symlink("/proc/self/exe").c_str(), argv.data());
    throw Failure("Cannot start the driver again");
}

// A word asks for a new process by throwing Restart. The phone's setup is read only then, so it
// includes what the word changed before it threw, and the request's next line travels along to be
// run first.
void runWord(const Options& options, const Script& script, Phone& phone, const Line& line) {
    try {
        Word::run(phone, line);
    } catch (const Restart& request) {
        restart(options, phone.currentSetup(), script.lineNumber(), request.nextLine);
    }
}

void runLines(const Options& options, Script& script, Phone& phone) {
    phone.frame();
    // The line handed over by a Restart comes before the rest of the script. It goes straight to
    // Word::run, so the words handled in the loop below are not recognised in it.
    if (!options.pendingLine.empty()) {
        runWord(options, script, phone, Line(options.pendingLine));
    }
    while (const auto text = script.nextLine()) {
        const Line line(*text);
        // Both restart and crash go on with the same saves in a new process, but only restart
        // sends the game to the background first; a crash gives it no notice.
        if (line.word() == "restart") {
            phone.enterBackground();
            restart(options, phone.currentSetup(), script.lineNumber());
        } else if (line.word() == "crash") {
            restart(options, phone.currentSetup(), script.lineNumber());
        } else if (line.word() == "new-phone") {
            phone.enterBackground();
            Phone::Setup next = phone.currentSetup();
            next.dataDirectory = next.scratchDirectory / fmt::format("phone-{}", script.lineNumber());
            restart(options, next, script.lineNumber());
        } else if (!line.word().empty()) {
            runWord(options, script, phone, line);
        }
    }
    phone.enterBackground();
}

int play(const Options& options) {
    // The overrides are applied before the Phone is built.
    if (!options.settingsFile.empty()) {
        platform::settings().overrideFrom(options.settingsFile);
    }
    // Skipping the lines already done makes the script go on after the one that caused the
    // restart.
    Script script(options.script, options.linesDone);
    const auto safeInsets = platform::parseInsets(options.safeArea);
    if (!safeInsets) {
        throw Failure("'{}' is not a safe area like 136,0,63,0", options.safeArea);
    }
    Phone phone({options.dataDirectory, parseSize(options.size), options.language, options.seed,
                 parseTime(options.clock), options.scratchDirectory, *safeInsets});
    // The phone is built outside this block so that the handler can still show its screen and save
    // a picture. An error while building it goes to main, which reports it without a script line.
    try {
        runLines(options, script, phone);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The report is printed before the screenshot is tried, so it is out even if saving the
        // picture fails.
        fmt::print(stderr, "{}:{}: {}\nOn screen: {}\nScreenshot: {}\n", options.script, script.lineNumber(),
                   error.what(), Screen().toJson(), fs::absolute(FailureScreenshot).string());
        phone.saveScreenshot(FailureScreenshot);
        return EXIT_FAILURE;
    }
}

// Each option is bound to a field by reference, so options must outlive the parsing.
void describe(CLI::App& commandLine, Options& options) {
    commandLine.add_option("SCRIPT", options.script, "The script, or - for standard input")->required();
    commandLine.add_option("--data", options.dataDirectory, "Keep the saves here, not in a temporary folder");
    commandLine.add_option("--settings", options.settingsFile, "Override the default settings with this JSON file");
    commandLine.add_option("--size", options.size, "The screen in pixels")->capture_default_str();
    commandLine
        .add_option("--safe-area", options.safeArea,
                    "What covers the screen in from its top, right, bottom and left edges, in pixels, with the phone "
                    "held upright")
        ->capture_default_str();
    commandLine.add_option("--lang", options.language, "The device's language")
        ->check(CLI::IsMember({"ja", "zhtw", "en"}));
    commandLine.add_option("--seed", options.seed, "Decides every random draw")->capture_default_str();
    commandLine.add_option("--clock", options.clock, "The time at the start")->capture_default_str();
    commandLine.add_flag("--verbose", options.verbose, "Show the game's whole log");
    // These three carry a run across a restart.
    commandLine.add_option("--lines-done", options.linesDone)->group("");
    // The empty group name keeps an option out of the help text.
    commandLine.add_option("--pending", options.pendingLine)->group("");
    commandLine.add_option("--scratch", options.scratchDirectory)->group("");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Plays Funglings from a script, without a window.", "funglings-drive");
    describe(commandLine, options);
    // Returns from main on --help or a wrong argument, before a scratch folder has been made.
    CLI11_PARSE(commandLine, argc, argv);
    engine::log::setThreshold(options.verbose ? engine::log::Level::Info : engine::log::Level::Warning);

    int status = EXIT_FAILURE;
    try {
        // Only the first process of a run makes the folder; after a restart its name arrives
        // through --scratch.
        if (options.scratchDirectory.empty()) {
            options.scratchDirectory = makeTemporaryDirectory();
        }
        if (options.dataDirectory.empty()) {
            options.dataDirectory = options.scratchDirectory + "/phone";
        }
        status = play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "funglings-drive: {}\n", error.what());
    }
    std::error_code ignored;
    // Reached only by the last process of a run, since a restart never comes back here. The error
    // code keeps a failed removal from throwing, so the script's own result is still returned.
    // Saves kept elsewhere with --data stay.
    fs::remove_all(options.scratchDirectory, ignored);
    return status;
}
