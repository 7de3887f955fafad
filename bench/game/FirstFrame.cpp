/*
 * Holds the two programs that are timed up to their first frame. The bare one calls SDL and GL
 * directly, while the game runs through the desktop program with a wrapper that passes the
 * application's events on and adds a report. Both print their report through reportToParent() and
 * then end.
 */
#include "game/FirstFrame.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "app/GameApplication.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game/Child.h"
#include "platform/desktop/HostProgram.h"
#include "service/BuiltInService.h"

using namespace engine;
namespace fs = std::filesystem;

namespace bench {
namespace {

/// The game, which ends once its first frame is on screen.
class FirstFrame : public Application {
public:
    bool applicationDidFinishLaunching() override {
        // When the game cannot launch, nothing is posted and no report is made, so the parent sees
        // a failure and not a wrong time.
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
    void applicationScreenSizeChanged(int width, int height, Insets safeInsets) override {
        game_.applicationScreenSizeChanged(width, height, safeInsets);
    }

private:
    GameApplication game_;
};

}  // namespace

int showBareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return EXIT_FAILURE;
    }
    // The attributes apply to windows and contexts made later, so they have to be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Portrait.width,
                                          Portrait.height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // Covers a window that could not be opened as well, since `context` is null then too.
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

int launchGame(const std::string& dataDirectory) {
    // Declared out here so that the service outlives the callback that creates it and lasts until
    // the desktop program returns.
    std::optional<service::BuiltInService> builtInService;
    const std::string data = "--data=" + dataDirectory;
    const char* const argv[] = {"funglings", data.c_str()};
    return platform::runDesktopProgram(static_cast<int>(std::size(argv)), argv, [&] {
        // Started inside the callback, before the application is made, so its start is part of the
        // measured time.
        builtInService.emplace(fs::path(dataDirectory) / "service");
        return std::make_unique<FirstFrame>();
    });
}

}  // namespace bench
