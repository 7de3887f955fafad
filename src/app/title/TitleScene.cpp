/*
 * Loads the save, lays out the title and waits for a tap, a button or the back key. `init` creates
 * the widgets once, while `layoutUis` runs again at a change of screen size and rebuilds the
 * background and the start plate, whose art depends on the orientation. Each layout step measures
 * what the ones before it have placed. The web notice is fetched in the background and polled from
 * `updateScene`. On leaving, `sceneWillReplace` writes the save back, unless the scene reloads
 * after a restore.
 */
#include "app/title/TitleScene.h"

#include <algorithm>

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "app/SavedPlayer.h"
#include "app/backup/BackupManager.h"
#include "app/backup/RestoreInputDialog.h"
#include "app/title/AgreementDialog.h"
#include "app/title/AnimeScene.h"
#include "app/title/RelaunchTitleSceneScene.h"
#include "app/title/WebInfoManager.h"
#include "engine/actions/Action.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/bridge/AppConstants.h"
#include "foundation/bridge/NetworkUtils.h"
#include "foundation/bridge/VersionUtils.h"
#include "foundation/data/PathUtils.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LabelUtils.h"
#include "platform/Settings.h"
#include "rules/inventory/Inventory.h"
#include "scene/plant/PlantScene.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/web/WebDialog.h"
#include "ui/widgets/UiTable.h"

using namespace engine;
using rktlib::AnalyticsUtils;

namespace {

constexpr const char* VersionStringPrefix = "Ver. ";
constexpr const char* RecommendAppIconPath = "gr/img/misc/recomm_app.webp";

constexpr int BackgroundZOrder = 100;
constexpr int StartPlateZOrder = 150;
constexpr int LogoZOrder = 200;
constexpr int WidgetZOrder = 300;

/// Both backgrounds are drawn for a screen whose shorter side is this long.
constexpr float BackgroundDesignSide = 640;
constexpr float LogoDrop = 15;
constexpr float VersionFontSize = 24;
constexpr Color3 VersionGreen{88, 192, 138};
constexpr float InfoButtonFadeSeconds = 0.2f;
/// Before the UI scale: the least space between the corner buttons and "Tap to start" and between it and the log's
/// shadow, which both cover the plate's pulse, and between the Funglings and the logo.
constexpr float StartPlateGap = 4;
constexpr float StageGap = 4;
constexpr const char* StartPlateName = "start_plate";
constexpr const char* CornerButtonNames[] = {"button_transfer", "button_info", "button_appstore"};
/// The log with the Funglings on it, its picture, and the logo's ribbon.
constexpr const char* StageName = "stage";
constexpr const char* LogName = "log";
constexpr const char* SubtitleName = "subtitle";

std::string storedInfoUrl() {
    return KeyValueStore::getInstance().getString(AppConstants::UserDefaultKey_WebInfoUrl);
}

bool isWebInfoUpdated(const std::string& key) {
    return KeyValueStore::getInstance().getString(AppConstants::UserDefaultKey_WebInfoKey) != key;
}

// The key keeps the same notice from opening again, and the URL lets the info button show it
// later.
void saveWebInfoKeyAndUrl(const std::string& key, const std::string& url) {
    KeyValueStore& values = KeyValueStore::getInstance();
    values.setString(AppConstants::UserDefaultKey_WebInfoKey, key);
    values.setString(AppConstants::UserDefaultKey_WebInfoUrl, url);
    values.flush();
}

}  // namespace

Scene* TitleScene::createScene() {
    return engine::create<TitleScene>();
}

Scene* TitleScene::openingSceneCreator() {
    return AnimeScene::create("gr/anim/title/op_intro.bin", "normal", PlantScene::createScene, Color3::White);
}

std::string TitleScene::formatVersion(const std::string& version) {
    // Only a version of exactly four parts is split, so "1.2.3" becomes "Ver. 1.2.3". The count
    // also ensures that `rfind` below finds a dot.
    if (std::ranges::count(version, '.') != 3) {
        return VersionStringPrefix + version;
    }
    const std::size_t lastDot = version.rfind('.');
    return fmt::format("{}{}({})", VersionStringPrefix, version.substr(0, lastDot), version.substr(lastDot + 1));
}

bool TitleScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // Comes first, so that the flag below is read after the save has been loaded.
    loadSystemFlags();
    if (Inventory& inventory = Inventory::getInstance(); !inventory.getSystemFlag(SystemFlag::TitleShown)) {
        AnalyticsUtils::sendEventWithCommonParams("f1_title");
        inventory.setSystemFlag(SystemFlag::TitleShown, true);
    }

    // Its layout stands it as far in as the corner buttons.
    versionLayout_ = addLayout("gr/anim/title/title_version.bin", WidgetZOrder);
    LabelUtils::addLabelToNullNode(versionLayout_, "null_version", formatVersion(VersionUtils::getVersionString()),
                                   VersionFontSize, VersionGreen, {0, 1}, TextHAlignment::Left, true);
    logo_ = addLayout("gr/anim/title/title_logo.bin", LogoZOrder);
    setupButtons();
    // Needs the version, the logo and the buttons in place, since it positions them and measures
    // around them.
    layoutUis();
    setupTouchEventListener();
    setupKeyEventListener();

    webInfo_ = makeRef<WebInfoManager>();
    webInfo_->fetchLatestInfo();
    return true;
}

TitleScene::~TitleScene() = default;

void TitleScene::loadSystemFlags() {
    // Having played takes both a save that loads and at least one counted start. `carriedBlocks_`
    // is filled here and handed back to `SavedPlayer::save` when the scene is replaced.
    hasPlayed_ =
        SavedPlayer::load(&carriedBlocks_) && Inventory::getInstance().getGamePlayStatistics().getNumberOfStarts() > 0;
}

AnimationSpriteNode* TitleScene::addLayout(const std::string& path, int zOrder) {
    AnimationSpriteNode* layout = AnimationSpriteNode::createOrEmpty(path);
    addChild(layout, zOrder);
    return layout;
}

// Makes a new background at each layout: the file depends on the orientation, and `fitStage` must
// start from one it has not yet moved or shrunk.
void TitleScene::setupTitleBg() {
    removeChild(background_);
    background_ = addLayout(isLandscape() ? "gr/anim/title/main_w.bin" : "gr/anim/title/main.bin", BackgroundZOrder);
    // On a screen of 1280 by 720 the scale is 720 / 640 = 1.125.
    background_->setScale(std::min(getScreenRect().width, getScreenRect().height) / BackgroundDesignSide);
    background_->setPosition(getFullScreenCenter());
}

void TitleScene::setupButtons() {
    uiTable_ = UiTable::create();
    leftWidgets_ = addLayout("gr/anim/title/title_ui_L.bin", WidgetZOrder);
    // Both layouts must be registered before `setupButton` can find their buttons by name.
    uiTable_->registerUi(leftWidgets_, true);
    rightWidgets_ = addLayout("gr/anim/title/title_ui_R.bin", WidgetZOrder);
    uiTable_->registerUi(rightWidgets_, true);

    setupButton("button_transfer", openRestoreDialog);
    infoButton_ = setupButton("button_info", [] {
        // Looked up at the tap rather than kept from the start, since `processWebInfo` may store a
        // newer URL in the meantime.
        if (const std::string url = storedInfoUrl(); !url.empty()) {
            openWebInfo(url);
        }
    });
    if (infoButton_) {
        // Hidden until the web request is answered and a URL is known to be stored.
        infoButton_->setVisible(false);
    }
    const AnimationSpriteNode* recommendButton =
        setupButton("button_appstore", [] { platform::browser().openUrl(platform::settings().recommendedAppUrl); });
    if (Node* iconPlace = recommendButton ? recommendButton->getNodeByNameRecursive("null_icon") : nullptr) {
        iconPlace->addChild(Sprite::create(RecommendAppIconPath));
    }
}

AnimationSpriteNode* TitleScene::setupButton(const std::string& name, std::function<void()> onTap) {
    const std::shared_ptr<AnimUi> button = uiTable_->getAnimUi(name);
    if (!button) {
        return nullptr;
    }
    button->onDecided = [onTap = std::move(onTap)](const AnimUi&) { onTap(); };
    return button->getNode();
}

// Safe to repeat. The start plate comes last, because its place depends on the corner buttons and
// it then fits the background beneath the logo.
void TitleScene::layoutUis() {
    setupTitleBg();
    const auto place = [](Node* node, Vec2 position) {
        node->setPosition(position);
        node->setScale(getUiScale());
    };
    place(versionLayout_, getScreenPos(ScreenPos::TopLeft));
    place(logo_, getScreenPos(ScreenPos::TopCenter) - Vec2{0, LogoDrop});
    place(leftWidgets_, getScreenPos(ScreenPos::BottomLeft));
    place(rightWidgets_, getScreenPos(ScreenPos::BottomRight));
    setupStartPlate();
}

void TitleScene::setupStartPlate() {
    removeChild(startPlate_);
    startPlate_ = addLayout(isLandscape() ? "gr/anim/title/title_start_w.bin" : "gr/anim/title/title_start.bin",
                            StartPlateZOrder);
    startPlate_->setScale(getUiScale());
    // Under the logo, in the middle of what the insets at the sides leave.
    startPlate_->setPosition({getScreenPos(ScreenPos::Center).x, getFullScreenCenter().y});
    const Node* plate = startPlate_->getNodeByNameRecursive(StartPlateName);
    if (!plate) {
        return;
    }
    // Also above the info button while it is still hidden, since it may yet appear.
    const Rect start = plate->getCascadeBoundingBox();
    // Starts at the plate's own bottom, so the plate can only be raised. With the bottom at 100, a
    // button reaching 120 and a UI scale of 1.5, the floor becomes 120 + 6 = 126 and the plate
    // rises by 26.
    float floor = start.y;
    for (const char* name : CornerButtonNames) {
        const std::shared_ptr<AnimUi> button = uiTable_->getAnimUi(name);
        const Rect box = button ? button->getNode()->getCascadeBoundingBox() : Rect{};
        // A button matters only if it shares some width with the plate; one standing wholly to the
        // side does not raise it.
        if (box.x < start.right() && start.x < box.right()) {
            floor = std::max(floor, box.top() + StartPlateGap * getUiScale());
        }
    }
    // Moved by the difference, because the node's position need not be the plate's bottom edge.
    startPlate_->setPositionY(startPlate_->getPositionY() + floor - start.y);
    // Measured afresh, since `start` still holds the box from before the move.
    fitStage(plate->getCascadeBoundingBox().top() + StageGap * getUiScale());
}

void TitleScene::fitStage(float floor) {
    Node* stage = background_->getNodeByName(StageName);
    const Node* log = background_->getNodeByNameRecursive(LogName);
    const Node* subtitle = logo_->getNodeByName(SubtitleName);
    if (!stage || !log || !subtitle) {
        return;
    }
    // The scenery reaches well beyond the screen, so the whole background may follow the log up. The Funglings at the
    // log's ends stand beside the plate.
    const float lift = floor - log->getCascadeBoundingBox().y;
    // The log already clears the plate, so nothing is moved, and the shrinking below is skipped as
    // well.
    if (lift <= 0) {
        return;
    }
    background_->setPositionY(background_->getPositionY() + lift);

    // Measured on a new background, whose Funglings stand at rest.
    const float ceiling = subtitle->getCascadeBoundingBox().y - StageGap * getUiScale();
    const float top = stage->getCascadeBoundingBox().top();
    // Either the Funglings fit under the logo, or there is no room at all, where the factor would
    // be zero or negative.
    if (top <= ceiling || ceiling <= floor) {
        return;
    }
    // The room there is over the room needed: floor 200, ceiling 500 and top 600 give 300 / 400 =
    // 0.75.
    const float shrink = (ceiling - floor) / (top - floor);
    // The log's bottom in the stage's own coordinates, where the lift has just brought it to
    // `floor`. It must be taken before the scale changes.
    const float logBottom = stage->convertToNodeSpace({0, floor}).y;
    // Otherwise the animation could overwrite the height and scale set below.
    background_->disableUpdating(StageName, AnimationSpriteNode::DirtyFlag::PositionY |
                                                AnimationSpriteNode::DirtyFlag::ScaleX |
                                                AnimationSpriteNode::DirtyFlag::ScaleY);
    // About the log's bottom, which stays where it is.
    stage->setPositionY(stage->getPositionY() + stage->getScaleY() * logBottom * (1 - shrink));
    stage->setScale(stage->getScaleX() * shrink, stage->getScaleY() * shrink);
}

void TitleScene::setupTouchEventListener() {
    addTouchListener()->onBegan = [this](const Touch& touch, Event& event) {
        // Only the touch with id 0 starts the game; further fingers are passed over.
        if (touch.id != 0) {
            return false;
        }
        if (hasPlayed_) {
            startGame();
        } else {
            askForAgreement();
        }
        event.stopPropagation();
        return false;
    };
}

void TitleScene::setupKeyEventListener() {
    addKeyListener([this](KeyCode key, Event& event) {
        if (key != KeyCode::Back) {
            return;
        }
        // Lets go of any button still held, so that it does not act beneath the question.
        uiTable_->cancelAll();
        MessageDialogFactory::show("EXIT_APP", [](int result) {
            if (result == DialogBase::ResultOk) {
                Director::getInstance().end();
            }
        });
        event.stopPropagation();
    });
}

void TitleScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    playBgm(PathUtils::getBgmPath("BGM_T01"));
}

void TitleScene::screenSizeChanged() {
    BaseScene::screenSizeChanged();
    layoutUis();
}

void TitleScene::refreshBanner() {
    showBanner(false);
    refreshLayout();
}

void TitleScene::askForAgreement() {
    AnalyticsUtils::sendEventWithCommonParams("f1_term");
    DialogUtils::showAsModal(AgreementDialog::create(guarded(this, [this](int result) {
        // Any other answer leaves `hasPlayed_` false and the title as it was, so the next tap asks
        // again.
        if (result == DialogBase::ResultOk) {
            AnalyticsUtils::sendEventWithCommonParams("f1_agree");
            startGame();
        }
    })));
}

void TitleScene::startGame() {
    // A second tap while the scene is already being replaced neither plays the sound nor replaces
    // it again.
    if (!isReplacing()) {
        rktlib::SoundManager::getInstance().playSe("StartGame");
        replaceScene(hasPlayed_ ? SceneCreator(PlantScene::createScene) : openingSceneCreator);
    }
}

// Checks the connection first, then asks the player, and looks at `IsRestorable` only after a yes,
// so that the answer is current.
void TitleScene::openRestoreDialog() {
    if (!NetworkUtils::isConnected()) {
        MessageDialogFactory::show("ERROR_NETWORK_REQUIRED");
        return;
    }
    MessageDialogFactory::show("BACKUP_018", [](int result) {
        if (result != DialogBase::ResultOk) {
            return;
        }
        if (BackupManager::IsRestorable()) {
            DialogUtils::showAsModal(RestoreInputDialog::create(nullptr));
        } else {
            BackupManager::showErrorMessage(BackupResultCode::RestoreRefused);
        }
    });
}

void TitleScene::reloadSelf(int reason) {
    // Must be set before `replaceScene`, as `sceneWillReplace` reads it. Saving after a restore
    // would write this scene's state over the restored one. Once set it stays, whatever reason a
    // later call gives.
    skipsSave_ = skipsSave_ || reason == ReloadAfterRestore;
    replaceScene(RelaunchTitleSceneScene::createScene, 0);
}

void TitleScene::sceneWillReplace() {
    if (!skipsSave_) {
        SavedPlayer::save(carriedBlocks_);
    }
}

void TitleScene::updateScene(float) {
    processWebInfo();
}

// Runs at each update but acts once, after the entering transition has finished and the request
// has been answered.
void TitleScene::processWebInfo() {
    // A notice that arrives as the title leaves is kept for the next time, not counted as read.
    if (!hasEntered_ || isInfoProcessed_ || isReplacing() || webInfo_->getState() != WebInfoManager::State::Answered) {
        return;
    }
    // A failed request or a key already stored opens nothing, but the info button may still appear
    // for a URL kept from before.
    if (webInfo_->isOk() && isWebInfoUpdated(webInfo_->getKey())) {
        saveWebInfoKeyAndUrl(webInfo_->getKey(), webInfo_->getUrl());
        openWebInfo(webInfo_->getUrl());
    }
    // Comes after the saving, so that a first notice already counts as a stored URL.
    showInfoButton();
    isInfoProcessed_ = true;
}

void TitleScene::openWebInfo(const std::string& url) {
    WebDialog::show(url, false);
}

void TitleScene::showInfoButton() {
    if (infoButton_ && !storedInfoUrl().empty()) {
        infoButton_->setVisible(true);
        // Made transparent as it becomes visible, so that the fade starts from nothing.
        infoButton_->setOpacity(0);
        infoButton_->runAction(actions::fadeIn(InfoButtonFadeSeconds));
    }
}
