/*
 * Runs the growing scene. Starting up, it builds the garden and the Hud, loads the save and lets
 * the logs catch up before the first picture. Each frame then feeds the statistics, queued events,
 * scripts, the garden, the current mode and the autosave in turn. Layout flows one way: the Hud
 * places its bars, and the garden fits itself between them. Changing the shown log happens behind
 * a curtain, after which a title is shown where it covers neither the log's top row nor the bottom
 * bar.
 */
#include "scene/plant/PlantScene.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "animation/effects/AnimationEffect.h"
#include "engine/actions/Action.h"
#include "engine/render/LayerColor.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FindNode.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/events/AnimationEvent.h"
#include "foundation/events/EventQueue.h"
#include "foundation/events/SystemEvent.h"
#include "foundation/settings/PreferencesManager.h"
#include "platform/Services.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "rules/promotion/HoplaLinkManager.h"
#include "rules/promotion/Promoter.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/hud/FoodPanel.h"
#include "scene/hud/Hud.h"
#include "scene/listeners/InventoryEventListener.h"
#include "scene/listeners/RewardPanelEventListener.h"
#include "scene/plant/FunglingNodeAdapter.h"
#include "scene/plant/Garden.h"
#include "scene/plant/modes/PlantSceneModeLockFungling.h"
#include "scene/plant/modes/PlantSceneModeNormal.h"
#include "scene/plant/modes/PlantSceneModeReplantFungling.h"
#include "ui/PauseManager.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/DialogFactory.h"

using namespace engine;

namespace {

// The curtain lies over the garden, the Hud and the title, so the log can be swapped unseen
// beneath it.
enum ZOrder { GardenZ = 500, HudZ = 1000, PlantTitleZ = 1199, CurtainZ = 1200 };

constexpr float CurtainFadeSeconds = 0.2f;
// In UI points, the gap under the title's plate when it has to stand at the bottom of the room.
constexpr float PlantTitleClearance = 4;
/// Tall kinds reach this far, in UI points, over what the top row is counted to reach.
constexpr float PlantTitleCapsClearance = 10;
/// By plant.
constexpr std::array PlantTitlePaths{"gr/anim/common/scene_title_01.bin", "gr/anim/common/scene_title_02.bin"};

Statistics& statistics() {
    return Inventory::getInstance().getGamePlayStatistics();
}

// The events may come from a save. One that cannot be shown is dropped, and the queue goes on.

bool showQueuedDialog(EventQueue& queue, const std::vector<std::string>& args) {
    // The event stays open until the dialog's callback finishes it.
    return DialogUtils::showAsModal(DialogFactory::createDialog(args, [&queue](int) { queue.finishEvent(); }));
}

bool playQueuedAnimation(EventQueue& queue, const std::vector<std::string>& args) {
    // The size is tested first, so an event with one argument fails here before args[1] is read.
    return args.size() >= 2 &&
           DialogUtils::showAsModal(AnimationEvent::create(args[0], args[1], [&queue] { queue.finishEvent(); }));
}

void setupEventQueueEvents() {
    EventQueue::getInstance().registerEventType(EventQueue::CreateDialogEvent, showQueuedDialog);
    EventQueue::getInstance().registerEventType(EventQueue::PlayAnimationEvent, playQueuedAnimation);
}

void sendBootEventToAnalyticsIfNecessary() {
    if (const int starts = statistics().getNumberOfStarts(); starts == 1) {
        rktlib::AnalyticsUtils::sendEventWithCommonParams("f1_start");
    } else if (starts == 2) {
        platform::analytics().logEvent("second_open", {});
    }
}

// Runs at start and on each return to the foreground. The update comes first, since the boot event
// is chosen by the number of starts.
void processEntering() {
    statistics().updateForEntering();
    sendBootEventToAnalyticsIfNecessary();
}

void setUserProperties() {
    platform::analytics().setUserProperty("first_login_date", statistics().getFirstOpenDateString());
    rktlib::AnalyticsUtils::setUserPropertyUseReward();
    platform::analytics().setUserProperty("app_language", LocalizeManager::getInstance().getLangCode());
}

}  // namespace

// Coming and going

PlantScene::PlantScene()
    : rewardPanelEventListener_(std::make_shared<RewardPanelEventListener>()),
      inventoryEventListener_(std::make_shared<InventoryEventListener>()) {
    setupEventQueueEvents();
}

PlantScene::~PlantScene() = default;

bool PlantScene::init(bool opensSettings) {
    if (!BaseScene::init()) {
        return false;
    }
    // The garden comes first, because the Hud is created with a pointer to it and the modes with
    // references to both.
    addChild(garden_ = Garden::create(), GardenZ);
    addChild(hud_ = Hud::create(garden_.get()), HudZ);
    createModeEntries();
    registerUiEventListener();
    setupTouchEventListener();
    setupKeyEventListener();
    ScriptManager::getInstance().registerTutor("PlantScene", this);

    Inventory& inventory = Inventory::getInstance();
    inventory.setListener(inventoryEventListener_);
    RewardPanelManager::getInstance().setListener(rewardPanelEventListener_);
    loadGame();
    skipCatchUpIfRestored();
    // The statistics belong to the Inventory, itself a block of the save, so they are brought up
    // to date only after the load.
    processEntering();
    inventory.tryToUnveilWoods();
    hud_->getFoodPanel().updateRadioButton();
    PreferencesManager::getInstance().playBgm();
    setUserProperties();

    // The logs catch up on the time away in this frame, before anything is seen.
    update(0);
    if (opensSettings) {
        openSettingsDialogInstantly();
    }
    Promoter::cancelNotifications();
    hoplaLinkManager_ = std::make_unique<HoplaLinkManager>();
    // The garden is placed between the bars first; layoutUi() then lets the current mode arrange
    // its own part.
    layOutGarden();
    layoutUi();
    inventory.tryToUnlockWoodsByLibComp();
    return true;
}

// All the modes are built at once, so a later switch only changes the key by which
// getCurrentModeEntry() looks them up.
void PlantScene::createModeEntries() {
    modeEntries_[Mode::Normal] = std::make_unique<PlantSceneModeNormal>(*garden_, *hud_);
    modeEntries_[Mode::Lock] = std::make_unique<PlantSceneModeLockFungling>(*garden_, *hud_);
    modeEntries_[Mode::Replant] = std::make_unique<PlantSceneModeReplantFungling>(*garden_, *hud_);
}

void PlantScene::onEnterTransitionDidFinish() {
    using enum SystemEvent::EventType;
    const auto listen = [this](SystemEvent::EventType type, CustomListener::Handler handler) {
        SystemEvent::registerEventListener(type, std::move(handler), this);
    };
    listen(EnterBackground, [this](Event&) { saveForLeaving(); });
    listen(EnterForeground, [this](Event&) {
        Promoter::cancelNotifications();
        processEntering();
        hoplaLinkManager_->Fetch();
    });
    listen(RequestToSave, [this](Event& event) {
        // A request without a payload, or with false in it, saves unforced.
        const bool* force = event.getUserData<bool>();
        saveGame(force && *force);
    });
}

// Until then updateScene() holds back queued events and scripts, though the garden already grows.
void PlantScene::transitionFinished() {
    isTransitionFinished_ = true;
}

void PlantScene::sceneWillReplace() {
    // Saved here, because updateScene() returns early once the scene is being replaced and so
    // autosaves no more.
    saveForLeaving();
}

void PlantScene::onExit() {
    removeAllEventListeners();
    BaseScene::onExit();
}

// The frame

void PlantScene::updateScene(float dt) {
    // While this scene fades out the game belongs to the next one, which may have loaded the save again.
    if (isReplacing()) {
        return;
    }
    const PauseManager& pause = PauseManager::getInstance();
    // Counts on through pauses, unlike the garden and the reward panel below.
    statistics().update(dt);
    if (isTransitionFinished_) {
        EventQueue::getInstance().process(pause.isPaused(), pause.isForcePaused());
        // Scripts get the first log only, even with two on screen.
        ScriptManager::getInstance().process(getPlantLogics().front());
    }
    if (!pause.isPaused()) {
        garden_->update(dt);
        RewardPanelManager::getInstance().update(dt);
    }
    getCurrentModeEntry().updateFrame();
    hud_->update(dt);
    TextureCache::getInstance().removeUnusedTextures();
    updateAutoSave(dt);
}

const PlantScene::Logs& PlantScene::getPlantLogics() const {
    return garden_->getPlantLogics();
}

bool PlantScene::isMoldedWoodShown() const {
    return garden_->isMoldedWoodShown();
}

bool PlantScene::showFinger(Finger* finger, const std::vector<int>& params) {
    // For a spot other than 0 the Hud is not asked, and the answer is false.
    return spotOf(params) == 0 && hud_->pointAtChangePlantButton(finger);
}

// Layout

PlantSceneMode& PlantScene::getCurrentModeEntry() const {
    return *modeEntries_.at(currentMode_);
}

void PlantScene::setMode(Mode mode) {
    if (mode != currentMode_) {
        // The old mode leaves while it is still the current one; the layout after the switch is
        // the new mode's. Asking for the current mode again does nothing.
        getCurrentModeEntry().leave();
        currentMode_ = mode;
        layoutUi();
    }
}

void PlantScene::layoutUi() {
    hud_->layOut(*this);
    getCurrentModeEntry().layoutUi();
}

// The garden keeps clear of the bars, which stand where the Hud lays them out.
void PlantScene::layOutGarden() {
    hud_->layOut(*this);
    garden_->layOut(getScreenRect().size(), hud_->getBars(*this));
    // With both logs in view there is no change of plant to announce, so a title left from the
    // single layout goes.
    if (garden_->isDual()) {
        removePlantTitle();
    }
}

Rect PlantScene::getRoomRect() const {
    // Until init() has made the Hud, the whole drawable area counts as the room.
    return hud_ ? hud_->getRoomBetweenBars(getDrawableRect()) : getDrawableRect();
}

// Raises the base's top to the highest point a tall kind could reach from the slots in view. With
// a base top of 320, feet at 300 and a reach of 40 world points, the result is 340.
float PlantScene::getPlayTop() const {
    float top = BaseScene::getPlayTop();
    if (!garden_) {
        return top;
    }
    const float grownReach = garden_->getGrownReach();
    for (const int plant : garden_->getPlantsInLayout()) {
        for (int slot = 0; slot < PlantLogic::SlotCount; ++slot) {
            const auto& adapter =
                dynamic_cast<const FunglingNodeAdapter&>(garden_->getFungling({plant, slot}).getAdapter());
            const Node* feet = adapter.getRootNode();
            // Visibility is asked of the parent, so a root node hidden by itself still counts,
            // while one on a hidden log or without a parent does not.
            if (feet && feet->getParent() && feet->getParent()->isVisibleInTree()) {
                top = std::max(top, feet->convertToWorldSpace({0, grownReach}).y);
            }
        }
    }
    return top;
}

void PlantScene::screenSizeChanged() {
    BaseScene::screenSizeChanged();
    layOutGarden();
    saveGame(false);
    layoutUi();
}

void PlantScene::refreshBanner() {
    BaseScene::refreshBanner();
    // A dialog that hides the banner for a while leaves the panels where they are.
    if (hud_ && !isForceBannerOff()) {
        hud_->layOut(*this);
        // Only the bars may have moved, not the screen's size, so the full layout is not needed.
        garden_->setBars(hud_->getBars(*this));
    }
}

// The change of the shown log

void PlantScene::requestToChangePlant() {
    // The curtain doubles as a lock: while one is there, a change is under way and further
    // requests are ignored.
    if (garden_->isDual() || changePlantCurtain_) {
        return;
    }
    const int next = Garden::getNextPlantId();
    const auto change = [this, next] {
        removePlantTitle();
        if (garden_->changePlant(next)) {
            saveGame(false);
        }
    };
    const auto finish = [this, next] {
        showPlantTitle(next);
        // Emptying the member also lets requestToChangePlant() accept the next request.
        removeChild(std::exchange(changePlantCurtain_, nullptr));
        ScriptManager::getInstance().trigger_PlantChanged(next);
    };
    addChild(changePlantCurtain_ = LayerColor::create(), CurtainZ);
    // The change runs when the curtain is fully opaque, after 0.2 of the 0.4 seconds.
    changePlantCurtain_->runAction(actions::sequence(actions::fadeIn(CurtainFadeSeconds), actions::call(change),
                                                     actions::fadeOut(CurtainFadeSeconds), actions::call(finish)));
}

void PlantScene::showPlantTitle(int plant) {
    plantTitle_ = AnimationEffect::create(PlantTitlePaths.at(plant), "normal");
    if (plantTitle_) {
        plantTitle_->setPosition(getScreenPosWithMargin(ScreenPos::TopCenter));
        plantTitle_->setScale(getUiScale());
        addChild(plantTitle_, PlantTitleZ);
        // Comes last, because it measures in world points, which depend on the position, scale and
        // parent set above.
        keepPlantTitleOffLog();
    }
}

// Under the top bar the title's plate shows over the sky. A squarer screen has no sky there, for the log's top row
// reaches up to the bar, and the plate stands on the floor at the bottom of the room between the bars instead.
void PlantScene::keepPlantTitleOffLog() {
    const float points = getUiScale();
    // The plate comes in from above the place where it rests, `null_sign_rest`.
    const auto* layout = findNode<AnimationSpriteNode>(*plantTitle_, [](const AnimationSpriteNode&) { return true; });
    const float rise = layout->getNodeByName("sign")->convertToWorldSpace({}).y -
                       layout->getNodeByName("null_sign_rest")->convertToWorldSpace({}).y;
    // Where the plate's bottom will be once it has come in: a bottom at 700 with the sign still
    // 120 above its rest gives 580.
    const float restingBottom = plantTitle_->getCascadeBoundingBox().y - rise;
    // At a UI scale of 2 and a play top of 570, the plate needs 590, so one resting at 580 has to
    // move.
    if (restingBottom >= getPlayTop() + PlantTitleCapsClearance * points) {
        return;
    }
    const float floor = getRoomRect().y + PlantTitleClearance * points;
    // Shifts the whole effect, entry included, so that the resting bottom meets the floor: for a
    // floor at 108 and a resting bottom of 580, down by 472.
    plantTitle_->setPositionY(plantTitle_->getPositionY() + floor - restingBottom);
}

void PlantScene::removePlantTitle() {
    // The local pointer keeps the title alive while it is detached; without a title this does
    // nothing, so callers need not check.
    if (const RefPtr<Node> title = std::exchange(plantTitle_, nullptr)) {
        title->removeFromParent();
    }
}
