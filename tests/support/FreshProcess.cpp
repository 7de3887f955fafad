/*
 * Puts process-wide state back before a test case runs. The constructor copies the settings,
 * directories and environment it finds, so it has to run before anything changes them. OnTestStart
 * then writes that copy back in two passes: first the engine and the game's managers, then the
 * clock, environment, seeds and file seams. State with no saved copy goes to a fixed value
 * instead, such as the language "en".
 */
#include "support/FreshProcess.h"

#include <cstdlib>
#include <ctime>

#include "animation/CheckedAsset.h"
#include "engine/base/Clock.h"
#include "engine/base/Entropy.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/TextLayout.h"
#include "foundation/RandomUtils.h"
#include "foundation/Singleton.h"
#include "foundation/ads/AdManager.h"
#include "platform/Services.h"

extern char** environ;

namespace {

// Copies the strings, so later calls to setenv cannot alter the saved list. The comparison in
// resetSeams is by content and by order.
std::vector<std::string> currentEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    return variables;
}

}  // namespace

FreshProcess::FreshProcess()
    : frameSize_(engine::Director::getInstance().getVisibleSize()),
      dpi_(engine::Director::getInstance().getDpi()),
      animationInterval_(engine::Director::getInstance().getAnimationInterval()),
      assetDirectory_(engine::Files::getAssetDirectory()),
      environment_(currentEnvironment()),
      settings_(platform::settings()) {}

void FreshProcess::OnTestStart(const testing::TestInfo& /*test*/) {
    resetEngine();
    resetSeams();
}

void FreshProcess::resetEngine() {
    // Answers still on their way would land in the next case.
    engine::HttpClient& http = engine::HttpClient::getInstance();
    http.abortAll();
    http.setInterceptor({});
    http.setCaFile({});

    engine::Director& director = engine::Director::getInstance();
    director.shutdown();
    director.setFrameSize(frameSize_, {});
    director.setDpi(dpi_);
    director.setAnimationInterval(animationInterval_);

    // The scenes are gone first, since they hold on to the managers.
    Singletons::destroyAll();
    AnimationAsset::clearCache();
    EffectListAsset::clearCache();
    ParticleAsset::clearCache();
    // Runs after the asset caches are cleared, so that a texture held only by them can go too.
    engine::TextureCache::getInstance().removeUnusedTextures();
    engine::setTextLanguage("en");

    AdManager::getInstance().reset();
    platform::services() = {};
    platform::settings() = settings_;
}

void FreshProcess::resetSeams() {
    engine::Clock::pin(std::nullopt);
    // A case may have set the time zone, the home or the search path. Left alone when it has not, since another
    // thread may be reading it.
    if (currentEnvironment() != environment_) {
        // Setting the saved variables again would not remove those that the case added, so the
        // whole environment is emptied first.
        clearenv();
        for (const std::string& variable : environment_) {
            // Splits at the first equals sign, since a value may hold more of them: "A=b=c" gives
            // the name "A" and the value "b=c".
            const std::size_t equals = variable.find('=');
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        }
    }
    tzset();

    // The replay has to start before the next line draws from it, or the shared engine's seed
    // would depend on what earlier cases drew.
    engine::Entropy::replay(Seed);
    RandomUtils::getSharedEngine().seed(engine::Entropy::nextSeed());

    engine::Files::setAssetDirectory(assetDirectory_);
    // Counts up first, so the first case gets the folder "1". The folder is only named here, not
    // made.
    engine::Files::setWritableDirectory(writable_.path() / std::to_string(++caseCount_));
    engine::Files::setWriteCalls(nullptr);
    engine::log::setContentFaultObserver(nullptr);
}
