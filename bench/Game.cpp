// The whole game's figures, each printed beside the reference it is judged by and measured in the same run: the frames
// of two full logs, the slowest frames of opening every screen, of a harvest and of a save, a save against a plain
// write, coming back after thirty days, the start, and memory over many trips through every screen.
//
// A frame here is the game's update and the building of its draw list; sending the list to GL is left out, since
// without a graphics card that is the rasteriser's work on the processor and says nothing of the game.

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "Report.h"
#include "drive/Phone.h"
#include "drive/Word.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/text/TextLayout.h"
#include "foundation/save/GameStateManager.h"
#include "game/Child.h"
#include "game/FirstFrame.h"
#include "game/FrameTimer.h"
#include "game/Memory.h"
#include "game/Trip.h"
#include "platform/desktop/HostProgram.h"
#include "scene/plant/PlantScene.h"

using namespace engine;
using namespace bench;
namespace fs = std::filesystem;

namespace {

// The time one frame may take at the phone's rate. At 60 frames a second it would be 16.67 ms.
constexpr double FrameMilliseconds = 1000.0 / drive::Phone::FramesPerSecond;
constexpr int SteadyFrames = 600;
constexpr int QuietFrames = 120;
constexpr double SettlingSeconds = 3;
// Has to be longer than the garden's own saving interval, or measureAutoSave() finds the save
// unchanged and throws.
constexpr double AutoSaveWaitSeconds = 31;
constexpr int SaveRepeats = 20;
constexpr int LaunchRepeats = 5;
constexpr int AbsenceRepeats = 3;
constexpr double ThirtyDaysSeconds = 30 * 24 * 3600.0;
constexpr int LateGameQuests = 60;
constexpr int LogCount = 6;

// The targets
constexpr double WithinOneFrame = 1;
// A share of FrameMilliseconds: of a 16.67 ms frame, 0.05 is 0.83 ms.
constexpr double TwoLogsFrameShare = 0.05;
constexpr double MostDrawCalls = 100;
constexpr double AtMostTheReference = 1;
constexpr double StartRatio = 3;
constexpr double SaveSpareMilliseconds = 1;
constexpr double SpareMegabytes = 200;
// Used as the limit of an excess, so a figure equal to its reference or below it meets the target,
// and the smallest growth misses it.
constexpr double NoGrowth = 0;

// Both counters run for the whole process, so they are read before and after the frames and the
// differences printed. The reference is 0: a single file read or text rasterised while nothing
// happens misses the target.
void measureQuietGarden(drive::Phone& phone) {
    phone.wait(SettlingSeconds);
    // Drawn once before the counters are read, to keep the work of a first drawing out of the
    // figures.
    rasterise();
    const std::size_t reads = Files::getReadCount();
    const std::size_t texts = TextLayout::getRasterizedCount();
    for (int frame = 0; frame < QuietFrames; ++frame) {
        phone.frame();
        rasterise();
    }
    print({fmt::format("a quiet garden, {} frames drawn: files read", QuietFrames),
           static_cast<double>(Files::getReadCount() - reads), 0, "", Row::Judge::Excess, NoGrowth});
    print({fmt::format("a quiet garden, {} frames drawn: texts rasterised", QuietFrames),
           static_cast<double>(TextLayout::getRasterizedCount() - texts), 0, "", Row::Judge::Excess, NoGrowth});
}

// Makes `trips` trips in all. The first one gives the slowest opening and also fills what is
// loaded once, so memory is compared with its state after that trip and not before it.
void measureTrips(drive::Phone& phone, FrameTimer& frames, int trips) {
    const Slowest opening = takeTrip(phone, frames);
    print({"slowest frame as a screen opens (" + opening.screen + ")", opening.milliseconds, FrameMilliseconds, "ms",
           Row::Judge::Ratio, WithinOneFrame});
    const Memory first = measureMemory();
    std::optional<Memory> halfway;
    for (int trip = 1; trip < trips; ++trip) {
        takeTrip(phone, frames);
        // At this point trip + 1 trips are done. With 200 trips the match comes at trip 99, after
        // the hundredth. Below four trips there is no match, `halfway` stays empty and its row is
        // left out.
        if (trip + 1 == trips / 2) {
            halfway = measureMemory();
        }
    }
    const Memory last = measureMemory();
    print({fmt::format("resident memory after {} trips, against after the first", trips), last.residentMegabytes,
           first.residentMegabytes, "MB", Row::Judge::Excess, NoGrowth});
    print({fmt::format("allocated memory after {} trips, against after the first", trips), last.allocatedMegabytes,
           first.allocatedMegabytes, "MB", Row::Judge::Excess, NoGrowth});
    print({fmt::format("nodes after {} trips, against after the first", trips), static_cast<double>(last.nodes),
           static_cast<double>(first.nodes), "", Row::Judge::Excess, NoGrowth});
    // A cache that fills on second visits grows once; a leak goes on growing.
    if (halfway) {
        print({fmt::format("allocated memory after {} trips, against after {}", trips, trips / 2),
               last.allocatedMegabytes, halfway->allocatedMegabytes, "MB", Row::Judge::Excess, NoGrowth});
    }
}

void measureHarvest(drive::Phone& phone, FrameTimer& frames) {
    // The setup has to end with 27 grown on log 0, and the sweep below with none, so that the
    // figure belongs to a harvest of exactly that size.
    play(phone, {"fill-log 0", "away 28800", "wait 1", "until PlantScene", "expect-grown 0 27"});
    // Drops the frames of the setup, which would otherwise count towards the slowest.
    frames.restart();
    play(phone, {"sweep", "expect-grown 0 0"});
    print({"slowest frame of a swipe that harvests 27", frames.slowest(), FrameMilliseconds, "ms", Row::Judge::Ratio,
           WithinOneFrame});
}

// Gives the saved image as a value, so that a caller can keep it and compare it with a later one.
// Throws when there is no save to read.
GameStateKeeper::Image newestSave() {
    GameStateKeeper::Image image;
    if (GameStateManager::getInstance().getSavedStateMemory(image) != rktlib::ErrorCode::Success) {
        throw drive::Failure("The garden has no save");
    }
    return image;
}

void measureAutoSave(drive::Phone& phone, FrameTimer& frames) {
    play(phone, {"until PlantScene"});
    const GameStateKeeper::Image before = newestSave();
    frames.restart();
    phone.wait(AutoSaveWaitSeconds);
    // An unchanged image means that no save fell into the measured frames, and their slowest would
    // then say nothing about saving.
    if (newestSave() == before) {
        throw drive::Failure("The garden did not save by itself in {} s", AutoSaveWaitSeconds);
    }
    print({"slowest frame of a garden that saves by itself", frames.slowest(), FrameMilliseconds, "ms",
           Row::Judge::Ratio, WithinOneFrame});
}

// Shows the logs and lets them settle before the timer is restarted, so that the median and the
// highest draw call count come from steady frames alone.
void measureTwoLogs(drive::Phone& phone, FrameTimer& frames) {
    showTwoFullLogs(phone);
    phone.wait(SettlingSeconds);
    frames.restart();
    // Turns 600 frames into the seconds that hold them, 10 s at 60 frames a second. The cast keeps
    // the division from being cut to whole seconds.
    phone.wait(static_cast<double>(SteadyFrames) / drive::Phone::FramesPerSecond);
    print({"two full logs in landscape: median frame", frames.median(), FrameMilliseconds, "ms", Row::Judge::Ratio,
           TwoLogsFrameShare});
    print({"two full logs in landscape: draw calls", static_cast<double>(frames.mostDrawCalls()), MostDrawCalls, "",
           Row::Judge::Ratio, AtMostTheReference});
}

// Expects the two full logs that measureTwoLogs() leaves on screen. Only the return itself is
// timed; going to the background and dismissing the messages stay outside. Of three samples the
// median is the middle one.
void measureAbsence(drive::Phone& phone) {
    std::vector<double> returns;
    for (int time = 0; time < AbsenceRepeats; ++time) {
        phone.enterBackground();
        const double start = now();
        phone.comeBackAfter(ThirtyDaysSeconds);
        returns.push_back(now() - start);
        // Clears what this return put on screen, so that the next round starts from the same
        // state.
        dismissMessages(phone);
    }
    print({"coming back after thirty days, to two full logs", median(returns), FrameMilliseconds, "ms",
           Row::Judge::Ratio, WithinOneFrame});
}

PlantScene& plantScene() {
    // The cast gives null both when no scene runs and when another scene does, so either case
    // throws.
    auto* scene = dynamic_cast<PlantScene*>(BaseScene::getRunning());
    if (!scene) {
        throw drive::Failure("The garden is not running");
    }
    return *scene;
}

/// What a plain program does with the bytes: write them over a file and wait for the disk.
void writePlainly(const std::string& path, const GameStateKeeper::Image& bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The chain stops at the first failure. A write that takes fewer bytes than asked counts as
    // one, so a figure stands only for a whole image that was also synced.
    const bool written = file >= 0 && ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                         ::fsync(file) == 0;
    // Closed before the check below can throw, so a failed write does not leave the descriptor
    // open.
    if (file >= 0) {
        ::close(file);
    }
    if (!written) {
        throw drive::Failure("Cannot write {}", path);
    }
}

/// Every kind found on every log, the museum full and the quests stamped.
void reachLateGame(drive::Phone& phone) {
    play(phone, {"fill-museum"});
    // Runs the command once for each log, from "find-kinds 0" to "find-kinds 5".
    for (int log = 0; log < LogCount; ++log) {
        drive::Word::run(phone, fmt::format("find-kinds {}", log));
    }
    drive::Word::run(phone, fmt::format("stamp-quests {}", LateGameQuests));
    dismissMessages(phone);
}

// Saves a late game and writes the same number of bytes plainly, by turns, so that both sides meet
// the same load on the disk. The median of twenty samples each keeps single slow syncs from
// deciding. The target bounds the extra time, not the ratio.
void measureSave(drive::Phone& phone) {
    reachLateGame(phone);
    PlantScene& scene = plantScene();
    // One save ahead of the timing shows that saving works, and leaves the late game as the image
    // that the plain writes use.
    if (scene.saveGame(true) != rktlib::ErrorCode::Success) {
        throw drive::Failure("The late game did not save");
    }
    const GameStateKeeper::Image image = newestSave();
    const std::string plainPath = Files::getWritablePath() + "plain.bin";
    std::vector<double> saves;
    std::vector<double> plain;
    for (int time = 0; time < SaveRepeats; ++time) {
        double start = now();
        scene.saveGame(true);
        saves.push_back(now() - start);
        start = now();
        writePlainly(plainPath, image);
        plain.push_back(now() - start);
    }
    fs::remove(plainPath);
    print({fmt::format("a late-game save of {} kB, against a plain write and sync", image.size() / 1024), median(saves),
           median(plain), "ms", Row::Judge::Excess, SaveSpareMilliseconds});
}

// Alternates the two programs so that both meet the same load. The game's launches share one data
// directory, so only the first finds it empty, and the median of five keeps that one from
// deciding. The bare window is handed the directory but does not use it.
void measureStart(const std::string& scratch) {
    std::vector<double> game;
    std::vector<double> bare;
    const std::string data = scratch + "/desktop";
    for (int time = 0; time < LaunchRepeats; ++time) {
        game.push_back(spawnSelf(ChildFlag::Launch, data).milliseconds);
        bare.push_back(spawnSelf(ChildFlag::Bare, data).milliseconds);
    }
    print({"process start to the first frame, against a bare window", median(game), median(bare), "ms",
           Row::Judge::Ratio, StartRatio});
}

// A process's high-water mark does not fall again, so each side gets a process of its own and only
// the peak of its report is used.
void measurePeak(const std::string& scratch) {
    print({"peak memory over every screen, against a bare window",
           spawnSelf(ChildFlag::Tour, scratch + "/tour").peakMegabytes,
           spawnSelf(ChildFlag::Bare, scratch).peakMegabytes, "MB", Row::Judge::Excess, SpareMegabytes});
}

drive::Phone::Setup setUpPhone(const std::string& scratch) {
    drive::Phone::Setup setup;
    setup.dataDirectory = scratch + "/phone";
    setup.size = Portrait;
    // A fixed date makes each run begin on the same day, whatever the host's clock says. The days
    // since the epoch are converted to the clock's own unit.
    setup.time = Clock::TimePoint(std::chrono::sys_days(std::chrono::year(2030) / 1 / 31).time_since_epoch());
    setup.scratchDirectory = scratch;
    return setup;
}

/// Every screen once, and the two logs in landscape, in a fresh process whose memory is then read.
int tourEveryScreen(const std::string& scratch) {
    drive::Phone phone(setUpPhone(scratch));
    FrameTimer frames(phone);
    phone.frame();
    play(phone, {"start unlocked"});
    takeTrip(phone, frames);
    showTwoFullLogs(phone);
    rasterise();
    // Reported after the screens have been shown and drawn but before the game goes to the
    // background, so the work of leaving is not in the peak.
    reportToParent();
    phone.enterBackground();
    return EXIT_SUCCESS;
}

// An empty `child` makes this process the parent that measures; otherwise it names the one job to
// do. `dataDirectory` is read only by the launch and the tour.
struct Options {
    int trips = 200;
    std::string child;
    std::string dataDirectory;
};

// The children run before this process has a phone of its own. The later steps share one game and
// depend on their order: measureAbsence() needs the logs of measureTwoLogs(), and measureSave()
// comes last because it fills the museum and stamps the quests.
int measureAll(const Options& options) {
    std::string scratch = fs::temp_directory_path() / "funglings-bench-XXXXXX";
    // mkdtemp() writes the chosen letters over the six X in place, so from here on `scratch` is
    // the real path.
    if (!mkdtemp(scratch.data())) {
        throw drive::Failure("Cannot create {}", scratch);
    }
    measureStart(scratch);
    measurePeak(scratch);
    {
        // The phone and its timer have a block of their own, so both are gone before their
        // directory is removed.
        drive::Phone phone(setUpPhone(scratch));
        FrameTimer frames(phone);
        phone.frame();
        play(phone, {"start unlocked"});
        measureQuietGarden(phone);
        measureTrips(phone, frames, options.trips);
        measureHarvest(phone, frames);
        measureAutoSave(phone, frames);
        measureTwoLogs(phone, frames);
        measureAbsence(phone);
        measureSave(phone);
        phone.enterBackground();
    }
    fs::remove_all(scratch);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Measures the game against its references.", "bench-Game");
    commandLine.add_option("--trips", options.trips, "Trips through every screen")->capture_default_str();
    // The empty group keeps the options meant for children out of the help text.
    commandLine.add_flag(ChildFlag::Bare, [&](std::int64_t) { options.child = ChildFlag::Bare; })->group("");
    commandLine.add_flag(ChildFlag::Launch, [&](std::int64_t) { options.child = ChildFlag::Launch; })->group("");
    commandLine.add_flag(ChildFlag::Tour, [&](std::int64_t) { options.child = ChildFlag::Tour; })->group("");
    commandLine.add_option("--data", options.dataDirectory)->group("");
    // Returns from main() by itself after a wrong option or a request for help.
    CLI11_PARSE(commandLine, argc, argv);
    log::setThreshold(log::Level::Warning);
    // As the game's own program does, for the figures to be its own.
    platform::returnLargeBlocksToTheSystem();
    // Off screen and silent unless told otherwise; the children inherit it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        if (options.child == ChildFlag::Bare) {
            return showBareWindow();
        }
        if (options.child == ChildFlag::Launch) {
            return launchGame(options.dataDirectory);
        }
        if (options.child == ChildFlag::Tour) {
            return tourEveryScreen(options.dataDirectory);
        }
        return measureAll(options);
    } catch (const std::exception& error) {
        // Goes to stderr because a child's stdout is the pipe on which the parent expects two
        // numbers. The exit code below is what makes spawnSelf() throw in the parent.
        fmt::print(stderr, "bench-Game: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
