// The whole game's figures, each printed beside the reference it is judged by and measured in the same run: the frames
// of two full logs, the slowest frames of opening every screen, of a harvest and of a save, a save against a plain
// write, coming back after thirty days, the start, and memory over many trips through every screen.
//
// A frame here is the game's update and the building of its draw list; sending the list to GL is left out, since
// without a graphics card that is the rasteriser's work on the processor and says nothing of the game.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Report.h"
#include "app/GameApplication.h"
#include "drive/Phone.h"
#include "drive/Screen.h"
#include "drive/Word.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/TextLayout.h"
#include "foundation/save/GameStateManager.h"
#include "platform/desktop/HostProgram.h"
#include "scene/plant/PlantScene.h"
#include "service/BuiltInService.h"

using namespace engine;
using Milliseconds = std::chrono::duration<double, std::milli>;
namespace fs = std::filesystem;

namespace {

constexpr double FrameMilliseconds = 1000.0 / drive::Phone::FramesPerSecond;
constexpr double Megabyte = 1024.0 * 1024.0;
constexpr PixelSize Portrait{640, 1136};
constexpr int SteadyFrames = 600;
constexpr int QuietFrames = 120;
constexpr double SettlingSeconds = 3;
constexpr double AutoSaveWaitSeconds = 31;
constexpr int SaveRepeats = 20;
constexpr int LaunchRepeats = 5;
constexpr int AbsenceRepeats = 3;
constexpr double ThirtyDaysSeconds = 30 * 24 * 3600.0;
constexpr int LateGameQuests = 60;
constexpr int LogCount = 6;

// The targets
constexpr double WithinOneFrame = 1;
constexpr double TwoLogsFrameShare = 0.05;
constexpr double MostDrawCalls = 100;
constexpr double AtMostTheReference = 1;
constexpr double StartRatio = 3;
constexpr double SaveSpareMilliseconds = 1;
constexpr double SpareMegabytes = 200;
constexpr double NoGrowth = 0;

constexpr const char* BareFlag = "--bare";
constexpr const char* LaunchFlag = "--launch";
constexpr const char* TourFlag = "--tour";

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

double now() {
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The frames

/// Times every frame of the phone: its update, which the phone measures, and the draw list built here after it.
class FrameTimer {
public:
    explicit FrameTimer(drive::Phone& phone) {
        phone.setFrameWatch([this](std::chrono::nanoseconds update) { measure(update); });
    }

    /// Forgets the frames so far.
    void restart() {
        frames_.clear();
        mostDrawCalls_ = 0;
    }
    double slowest() const { return frames_.empty() ? 0 : std::ranges::max(frames_); }
    double median() const { return ::median(frames_); }
    std::size_t mostDrawCalls() const { return mostDrawCalls_; }

private:
    void measure(std::chrono::nanoseconds update) {
        const auto start = std::chrono::steady_clock::now();
        Director& director = Director::getInstance();
        const Size visible = director.getVisibleSize();
        renderer_.begin(Rect::of({}, visible),
                        {0, 0, static_cast<int>(visible.width), static_cast<int>(visible.height)},
                        Renderer::Pass::Live);
        director.drawScene(renderer_);
        renderer_.discard();
        frames_.push_back(Milliseconds(update + (std::chrono::steady_clock::now() - start)).count());
        mostDrawCalls_ = std::max(mostDrawCalls_, renderer_.getDrawCallCount());
    }

    Renderer renderer_;
    std::vector<double> frames_;
    std::size_t mostDrawCalls_ = 0;
};

void play(drive::Phone& phone, const std::vector<const char*>& lines) {
    for (const char* line : lines) {
        try {
            drive::Word::run(phone, drive::Line(line));
        } catch (const drive::Failure& failure) {
            throw drive::Failure("{}: {}\nOn screen: {}", line, failure.what(), drive::Screen().toJson());
        }
    }
}

/// Draws the screen through GL, so that its pictures and texts are decoded, rasterised and held as a player's would be.
void rasterise() {
    RenderTexture picture(Rect::of({}, Director::getInstance().getVisibleSize()));
    Director::getInstance().drawScene(picture.getRenderer());
    picture.takeImage();
}

// Memory

struct Memory {
    double residentMegabytes;
    double allocatedMegabytes;
    std::size_t nodes;
};

Memory measureMemory() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return {static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte,
            static_cast<double>(mallinfo2().uordblks) / Megabyte, Node::getLivingCount()};
}

/// The high-water mark of this process's own memory. The rusage figures start from the parent's, whatever the child
/// does after its exec.
double peakMegabytes() {
    constexpr std::string_view Field = "VmHWM:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(Field)) {
            return std::stod(line.substr(Field.size())) * 1024 / Megabyte;
        }
    }
    throw drive::Failure("No {} in /proc/self/status", Field);
}

// The trip through every screen

struct Visit {
    const char* screen;
    std::vector<const char*> opening;
    std::vector<const char*> closing;
};

const std::vector<Visit> Trip = {
    {"shop", {"tap button_item", "until ItemDialog"}, {"back", "until PlantScene"}},
    {"encyclopedia", {"tap ui_s_button_02", "until LibraryFunglingListDialog"}, {"back", "until PlantScene"}},
    {"museum", {"tap ui_s_button_03", "until MuseumScene", "wait 1"}, {"back", "until PlantScene"}},
    {"quests", {"tap ui_s_button_04", "until RewardPanelDialog"}, {"back", "until PlantScene"}},
    {"menu",
     {"tap checkbox_menu", "until ui_button_setting_3"},
     {"back", "until PlantScene", "expect-no ui_button_setting_3"}},
    {"settings",
     {"tap checkbox_menu", "tap ui_button_setting_3", "until SettingsDialog"},
     {"tap button_cancel", "until PlantScene"}},
    {"help",
     {"tap checkbox_menu", "tap ui_button_setting_3", "tap button_help", "until-page Harvesting"},
     {"tap web_button_01", "until SettingsDialog", "tap button_cancel", "until PlantScene"}},
    {"equipment", {"tap checkbox_menu", "tap ui_button_equip", "until EquipmentList"}, {"back", "until PlantScene"}},
    {"licence card", {"tap checkbox_menu", "tap ui_button_lc_2", "until LicenseCard"}, {"back", "until PlantScene"}},
    {"index", {"tap checkbox_menu", "tap ui_button_lib", "until DaiZukan"}, {"tap button_cancel", "until PlantScene"}},
    {"logs", {"tap checkbox_menu", "tap ui_button_fgl_1", "wait 0.5"}, {"tap button_cancel", "until PlantScene"}},
};

struct Slowest {
    double milliseconds = 0;
    std::string screen;
};

/// Each screen opened, rasterised and closed; the slowest frame of the openings.
Slowest takeTrip(drive::Phone& phone, FrameTimer& frames) {
    Slowest slowest;
    for (const Visit& visit : Trip) {
        frames.restart();
        play(phone, visit.opening);
        if (frames.slowest() > slowest.milliseconds) {
            slowest = {frames.slowest(), visit.screen};
        }
        rasterise();
        play(phone, visit.closing);
    }
    return slowest;
}

// The sections

void measureQuietGarden(drive::Phone& phone) {
    phone.wait(SettlingSeconds);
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

void measureTrips(drive::Phone& phone, FrameTimer& frames, int trips) {
    const Slowest opening = takeTrip(phone, frames);
    print({"slowest frame as a screen opens (" + opening.screen + ")", opening.milliseconds, FrameMilliseconds, "ms",
           Row::Judge::Ratio, WithinOneFrame});
    const Memory first = measureMemory();
    std::optional<Memory> halfway;
    for (int trip = 1; trip < trips; ++trip) {
        takeTrip(phone, frames);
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
    play(phone, {"fill-log 0", "away 28800", "wait 1", "until PlantScene", "expect-grown 0 27"});
    frames.restart();
    play(phone, {"sweep", "expect-grown 0 0"});
    print({"slowest frame of a swipe that harvests 27", frames.slowest(), FrameMilliseconds, "ms", Row::Judge::Ratio,
           WithinOneFrame});
}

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
    if (newestSave() == before) {
        throw drive::Failure("The garden did not save by itself in {} s", AutoSaveWaitSeconds);
    }
    print({"slowest frame of a garden that saves by itself", frames.slowest(), FrameMilliseconds, "ms",
           Row::Judge::Ratio, WithinOneFrame});
}

/// Closes what the game has to say, such as a quest that was cleared on the way.
void dismissMessages(drive::Phone& phone) {
    constexpr int MostMessages = 50;
    constexpr const char* ClosingButtons[] = {"button_ok", "ui_button_ok", "button_cancel", "ui_button_cancel"};
    constexpr double ReadingSeconds = 1;
    for (int message = 0; message < MostMessages; ++message) {
        phone.wait(ReadingSeconds);
        const drive::Screen screen;
        if (screen.dialogs().empty()) {
            break;
        }
        const auto close =
            std::ranges::find_if(ClosingButtons, [&](const char* name) { return screen.findWidget(name).has_value(); });
        if (close != std::end(ClosingButtons)) {
            phone.tapWidget(*close);
        } else {
            phone.pressBack();
        }
    }
    play(phone, {"until PlantScene"});
}

/// The second log beside the first in landscape, both full.
void showTwoFullLogs(drive::Phone& phone) {
    play(phone, {"tap ui_m_button_08:on_1", "wait 0.8", "resize 1366x768", "until PlantScene", "fill-log 0",
                 "fill-log 1", "away 28800"});
    dismissMessages(phone);
    play(phone, {"expect-grown 0 27", "expect-grown 1 27"});
}

void measureTwoLogs(drive::Phone& phone, FrameTimer& frames) {
    showTwoFullLogs(phone);
    phone.wait(SettlingSeconds);
    frames.restart();
    phone.wait(static_cast<double>(SteadyFrames) / drive::Phone::FramesPerSecond);
    print({"two full logs in landscape: median frame", frames.median(), FrameMilliseconds, "ms", Row::Judge::Ratio,
           TwoLogsFrameShare});
    print({"two full logs in landscape: draw calls", static_cast<double>(frames.mostDrawCalls()), MostDrawCalls, "",
           Row::Judge::Ratio, AtMostTheReference});
}

void measureAbsence(drive::Phone& phone) {
    std::vector<double> returns;
    for (int time = 0; time < AbsenceRepeats; ++time) {
        phone.enterBackground();
        const double start = now();
        phone.comeBackAfter(ThirtyDaysSeconds);
        returns.push_back(now() - start);
        dismissMessages(phone);
    }
    print({"coming back after thirty days, to two full logs", median(returns), FrameMilliseconds, "ms",
           Row::Judge::Ratio, WithinOneFrame});
}

PlantScene& plantScene() {
    auto* scene = dynamic_cast<PlantScene*>(BaseScene::getRunning());
    if (!scene) {
        throw drive::Failure("The garden is not running");
    }
    return *scene;
}

/// What a plain program does with the bytes: write them over a file and wait for the disk.
void writePlainly(const std::string& path, const GameStateKeeper::Image& bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool written = file >= 0 && ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                         ::fsync(file) == 0;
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
    for (int log = 0; log < LogCount; ++log) {
        drive::Word::run(phone, drive::Line(fmt::format("find-kinds {}", log)));
    }
    drive::Word::run(phone, drive::Line(fmt::format("stamp-quests {}", LateGameQuests)));
    dismissMessages(phone);
}

void measureSave(drive::Phone& phone) {
    reachLateGame(phone);
    PlantScene& scene = plantScene();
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

// The processes

struct Child {
    double milliseconds = 0;  ///< from the spawn to the report
    double peakMegabytes = 0;
};

/// Runs this program again with `flag`; it reports once its first frame is shown, or once its work is done.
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
    result.milliseconds -= start;
    return result;
}

/// What spawnSelf() reads: the time, and the memory's high-water mark.
void reportToParent() {
    fmt::print("{} {}\n", now(), peakMegabytes());
    std::fflush(stdout);
}

/// The least that shows a frame: SDL, a window, a GL context, one clear and one swap.
int showBareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return EXIT_FAILURE;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Portrait.width,
                                          Portrait.height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        return EXIT_FAILURE;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    reportToParent();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}

/// The real game in a real window, which ends once its first frame is on screen.
class FirstFrame : public Application {
public:
    bool applicationDidFinishLaunching() override {
        if (!game_.applicationDidFinishLaunching()) {
            return false;
        }
        // Posted work runs at the start of a frame, so the second frame's tells that the first has been shown.
        Scheduler& scheduler = Director::getInstance().getScheduler();
        scheduler.runOnMainThread([&scheduler] {
            scheduler.runOnMainThread([] {
                reportToParent();
                Director::getInstance().end();
            });
        });
        return true;
    }
    void applicationDidEnterBackground() override { game_.applicationDidEnterBackground(); }
    void applicationWillEnterForeground() override { game_.applicationWillEnterForeground(); }
    void applicationScreenSizeChanged(int width, int height) override {
        game_.applicationScreenSizeChanged(width, height);
    }

private:
    GameApplication game_;
};

/// As the game's own program starts, with its backup service.
int launchGame(const std::string& dataDirectory) {
    std::optional<service::BuiltInService> builtInService;
    const std::string data = "--data=" + dataDirectory;
    const char* const argv[] = {"funglings", data.c_str()};
    return platform::runDesktopProgram(2, argv, [&] {
        builtInService.emplace(fs::path(dataDirectory) / "service");
        return std::make_unique<FirstFrame>();
    });
}

void measureStart(const std::string& scratch) {
    std::vector<double> game;
    std::vector<double> bare;
    const std::string data = scratch + "/desktop";
    for (int time = 0; time < LaunchRepeats; ++time) {
        game.push_back(spawnSelf(LaunchFlag, data).milliseconds);
        bare.push_back(spawnSelf(BareFlag, data).milliseconds);
    }
    print({"process start to the first frame, against a bare window", median(game), median(bare), "ms",
           Row::Judge::Ratio, StartRatio});
}

struct Options {
    int trips = 200;
    std::string child;
    std::string dataDirectory;
};

void measurePeak(const std::string& scratch) {
    print({"peak memory over every screen, against a bare window", spawnSelf(TourFlag, scratch + "/tour").peakMegabytes,
           spawnSelf(BareFlag, scratch).peakMegabytes, "MB", Row::Judge::Excess, SpareMegabytes});
}

drive::Phone::Setup setUpPhone(const std::string& scratch) {
    drive::Phone::Setup setup;
    setup.dataDirectory = scratch + "/phone";
    setup.size = Portrait;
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
    reportToParent();
    phone.enterBackground();
    return EXIT_SUCCESS;
}

int measureAll(const Options& options) {
    std::string scratch = fs::temp_directory_path() / "funglings-bench-XXXXXX";
    if (!mkdtemp(scratch.data())) {
        throw drive::Failure("Cannot create {}", scratch);
    }
    measureStart(scratch);
    measurePeak(scratch);
    {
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
    commandLine.add_flag(BareFlag, [&](std::int64_t) { options.child = BareFlag; })->group("");
    commandLine.add_flag(LaunchFlag, [&](std::int64_t) { options.child = LaunchFlag; })->group("");
    commandLine.add_flag(TourFlag, [&](std::int64_t) { options.child = TourFlag; })->group("");
    commandLine.add_option("--data", options.dataDirectory)->group("");
    CLI11_PARSE(commandLine, argc, argv);
    log::setThreshold(log::Level::Warning);
    // As the game's own program does, for the figures to be its own.
    platform::returnLargeBlocksToTheSystem();
    // Off screen and silent unless told otherwise; the children inherit it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        if (options.child == BareFlag) {
            return showBareWindow();
        }
        if (options.child == LaunchFlag) {
            return launchGame(options.dataDirectory);
        }
        if (options.child == TourFlag) {
            return tourEveryScreen(options.dataDirectory);
        }
        return measureAll(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench-Game: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
