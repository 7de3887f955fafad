/*
 * Starts the game in a fixed order: game data, sound, the saved player, effects, analytics, ads,
 * resident textures, then the launch scene. Later steps rely on earlier ones, above all on the
 * loaded inventory, which decides about the rewarded video and the landscape layout. Afterwards it
 * passes the host's background, foreground and screen size calls on to the director, the sound
 * manager, the system events and the running scene. Sound and ads are driven by scheduled updates
 * that are set up once at launch.
 */
#include "app/GameApplication.h"

#include "animation/effects/EffectCache.h"
#include "app/SavedPlayer.h"
#include "app/launch/LaunchScreen.h"
#include "engine/scene/Director.h"
#include "foundation/ads/AdManager.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/GenericParameters.h"
#include "foundation/events/SystemEvent.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/PermanentTextures.h"
#include "foundation/text/StringTableData.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"
#include "schemas/EffectList_generated.h"
#include "ui/messages/MessageManager.h"
#include "ui/scene/BaseScene.h"

using namespace engine;
using rktlib::SoundManager;

namespace {

constexpr float FrameSeconds = 1.f / 60;
// A little less than one frame of 1/60 s, about 0.0167 s; the ad interval below spans about six
// frames.
constexpr float SoundUpdateSeconds = 0.016f;
constexpr float AdUpdateSeconds = 0.1f;

constexpr const char* ResidentAtlases[] = {
    "gr/anim/common/common.png",
    "gr/anim/window/velta_window.png",
    "gr/anim/window/shopicon.png",
    "gr/anim/library/velta_library.png",
};

/// The managers read their files when first asked for; a bad file is better met now than in the middle of play.
void loadGameData() {
    GameDataManager::getInstance();
    GenericParameters::getInstance();
    StringTableData::getInstance();
    MessageManager::getInstance();
    ScriptManager::getInstance();
    RewardPanelManager::getInstance();
    // This object lives only until the function returns; it is built so that an unreadable effect
    // list throws here like the other files.
    const GameDataObject<EffectList> effects(EffectCache::EffectListPath);
}

void initializeSoundManager() {
    SoundManager::getInstance().initialize();
    SoundManager::getInstance().loadBank("audio/se/se_bank.ckb");
    Director::getInstance().getScheduler().schedule("SoundManager", SoundUpdateSeconds,
                                                    [](float) { SoundManager::getInstance().update(); });
}

// Asks for a video only if the player has used this help before, an ad unit is set up, and no
// video is ready yet. It reads the inventory, so the save must be loaded first.
void preloadRewardedVideoIfUsedBefore(bool force) {
    RewardedVideoAd* video = AdManager::getInstance().rewarded_video();
    if (Inventory::getInstance().getJiiOtasukeState().usedOtasukeInThePast() && video && !video->isReady()) {
        video->preloadAd(force);
    }
}

void initializeAdManager() {
    const platform::Settings& settings = platform::settings();
    AdManager& ads = AdManager::getInstance();
    ads.initialize(settings.adAppId);
    ads.setRewardedVideo(settings.rewardedVideoAdUnitId);
    // Has to follow setRewardedVideo, because the preload works on the video that rewarded_video()
    // returns and does nothing when that is null.
    preloadRewardedVideoIfUsedBefore(true);
    ads.setBannerAd(settings.bannerAdUnitId, 0, 0);
    Director::getInstance().getScheduler().schedule("AdManager", AdUpdateSeconds,
                                                    [](float) { AdManager::getInstance().update(); });
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    // Comes first so that a bad game-data file throws before the save is loaded or a service is
    // started.
    loadGameData();
    Director::getInstance().setAnimationInterval(FrameSeconds);
    initializeSoundManager();
    // Follows the sound setup, because loading also applies the system settings, and precedes the
    // ads, which consult the loaded inventory.
    loadSystemSettings();
    EffectCache::getInstance().preloadEffects();
    const bool hasAnalytics = platform::analytics().start();
    initializeAdManager();
    // Push registration goes through the analytics service, so it is skipped when that service did
    // not start.
    if (hasAnalytics) {
        platform::analytics().registerForPush();
    }
    for (const char* atlas : ResidentAtlases) {
        PermanentTextures::getInstance().addTexture(atlas);
    }

    Scene* first = LaunchScreen::create();
    // Leaves before rotation is disabled, since it is the scene that would lift the block again.
    if (!first) {
        return false;
    }
    // The scene lifts this block once it runs.
    DeviceRotationManager::getInstance().disable();
    DeviceRotationManager::getInstance().update();
    Director::getInstance().replaceScene(first);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance().stopAnimation();
    SoundManager::getInstance().suspend();
    SystemEvent::sendEvent(SystemEvent::EventType::EnterBackground);
}

void GameApplication::applicationWillEnterForeground() {
    Director::getInstance().startAnimation();
    SoundManager::getInstance().resume();
    // On return the video is fetched again only while the help can be used, and without the force
    // that the launch applies.
    if (Inventory::getInstance().getJiiOtasukeState().canUseOtasuke()) {
        preloadRewardedVideoIfUsedBefore(false);
    }
    SystemEvent::sendEvent(SystemEvent::EventType::EnterForeground);
}

void GameApplication::applicationScreenSizeChanged(int width, int height, Insets safeInsets) {
    resizeScreen({static_cast<float>(width), static_cast<float>(height)}, safeInsets);
}

void GameApplication::changeSafeInsets(Insets safeInsets) {
    // Passes the current size back in, so the comparison in resizeScreen depends on the insets
    // alone.
    resizeScreen(Director::getInstance().getVisibleSize(), safeInsets);
}

void GameApplication::resizeScreen(Size pixels, Insets safeInsets) {
    Director& director = Director::getInstance();
    // The host may report the same values again; without this check each report would lay the
    // scene out anew. A change of either value is enough to go on.
    if (pixels == director.getVisibleSize() && safeInsets == director.getSafeInsets()) {
        return;
    }
    director.setFrameSize(pixels, safeInsets);
    // The director takes the new size even when no BaseScene is running; there is then no layout
    // to redo.
    if (BaseScene* scene = BaseScene::getRunning()) {
        scene->screenSizeChanged();
    }
}

void GameApplication::loadSystemSettings() {
    // The result is not needed: without a readable save the inventory holds the defaults of a new
    // game, and the landscape setting below is taken from those. The load must come first, since
    // that setting reads an inventory flag.
    SavedPlayer::load();
    updateLandscapeSetting();
}

void GameApplication::updateLandscapeSetting() {
    DeviceRotationManager& rotation = DeviceRotationManager::getInstance();
    rotation.setLandscapeEnabled(Inventory::getInstance().getSystemFlag(SystemFlag::SecondLogAvailable));
    rotation.updateDeviceSetting();
}
