/*
 * Runs the museum's screen: it loads the save, sets up the bottom bar and the ring of rooms, and
 * moves between rooms on a swipe. update() drives the states: Opening waits, Activating brings up
 * the counter, Ready accepts input, and Scrolling slides the carousel and then passes through
 * Activating again. currentIndex_ is the room in the middle; the rooms near it are built and
 * placed around that index, and the others are dropped. The inventory is loaded before the first
 * room is built, since the rooms are filled from it.
 */
#include "library/museum/MuseumScene.h"

#include <algorithm>

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "engine/render/TextureCache.h"
#include "foundation/events/SystemEvent.h"
#include "foundation/save/GameStateManager.h"
#include "foundation/text/LabelUtils.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "scene/plant/PlantScene.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr const char* BottomBarPath = "gr/anim/museum/ui_bottom.bin";

// Half a point less than a room is wide, so that no seam shows.
constexpr float PortraitPitch = 999.5f;
constexpr float LandscapePitch = 899.5f;
// A scroll covers one pitch, so it takes a third of a second.
constexpr float PitchesPerSecond = 3;
// With two on each side, five rooms exist at a time, and a swipe finds the next room already
// built.
constexpr int BuiltNeighbours = 2;
constexpr float SwipeThreshold = 33;

constexpr float OpeningSeconds = 0.5f;

/// A room's name plate, and the least room between it and the top of the screen.
constexpr const char* RoomSignName = "room_sign";
constexpr float SignMargin = 8;

constexpr int BottomBarZOrder = 1000;
/// The landscape bar spans a screen of 4:3.
constexpr float LandscapeBarWidth = BaseScene::LandscapeDesignHeight * 4 / 3;
constexpr float CounterFontSize = 30;

Inventory& inventory() {
    return Inventory::getInstance();
}

GameStateKeeper::Blocks savedBlocks() {
    return {&inventory(), &ScriptManager::getInstance()};
}

/// From one room to the next, in screen points.
float pitch() {
    return BaseScene::getUiScale() * (BaseScene::isLandscape() ? LandscapePitch : PortraitPitch);
}

// The carousel moves left as the index grows: in portrait at a UI scale of 1, index 2 rests at
// -1999.
float restingOffset(int index) {
    return -pitch() * static_cast<float>(index);
}

float approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

/// The shorter way round the ring.
int wrapped(int distance) {
    // With 14 rooms, a distance of 13 becomes -1 and -13 becomes 1, while 7 and -7 stay as they
    // are.
    constexpr int Count = MuseumScene::ThemaCount;
    if (distance > Count / 2) {
        return distance - Count;
    }
    return distance < -Count / 2 ? distance + Count : distance;
}
}  // namespace

Scene* MuseumScene::createScene() {
    return create<MuseumScene>();
}

MuseumScene::MuseumScene() : tapNames_({"tap_01", "tap_02", "tap_03"}), uiTable_(UiTable::create()) {
    // The weights add up to 15, so the first idle animation comes up in 7 draws of 15 on average.
    idleNames_.assign({IdleNames.begin(), IdleNames.end()}, IdleWeights);
}

MuseumScene::~MuseumScene() = default;

bool MuseumScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The order matters: the rooms read the inventory, and scene_rebuild() places the bottom bar,
    // so both must be there before it runs.
    load_state();
    listenForInput();
    setupBottomBar();
    scene_rebuild();
    return true;
}

void MuseumScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    SystemEvent::registerEventListener(
        SystemEvent::EventType::EnterBackground, [this](Event&) { try_to_save_state(); }, this);
    inventory().setSystemFlag(SystemFlag::MuseumVisited, true);
}

void MuseumScene::onExit() {
    removeAllEventListeners();
    BaseScene::onExit();
}

void MuseumScene::update(float dt) {
    // While this scene fades out the inventory belongs to the next one.
    if (isReplacing()) {
        return;
    }
    // The lock has to reach exactly 0, since isInputEnable() compares with it.
    inputLockSeconds_ = approach(inputLockSeconds_, 0, dt);
    miscs_update(dt);
    themas_update(dt);
    switch (state_) {
        case State::Opening:
            // The time is tested before it is added to, so a long first frame cannot end the
            // opening by itself. With frames of 0.25 seconds the sum reaches 0.75 on the third,
            // and the fourth changes the state.
            if (openingSeconds_ > OpeningSeconds) {
                state_ = State::Activating;
            }
            openingSeconds_ += dt;
            break;
        case State::Activating:
            themas_activate();
            state_ = State::Ready;
            break;
        case State::Ready: break;
        case State::Scrolling: scroll(dt); break;
    }
}

void MuseumScene::screenSizeChanged() {
    BaseScene::screenSizeChanged();
    // Pitch, scale and room layouts depend on the screen, so everything is built anew around the
    // same room. A scroll that was under way then finds itself at its target and ends on the next
    // frame.
    scene_rebuild();
}

void MuseumScene::sceneWillReplace() {
    try_to_save_state();
}

// The save

void MuseumScene::load_state() {
    inventory().initialize();
    isLoaded_ = GameStateManager::getInstance().loadState(savedBlocks(), &carried_) == rktlib::ErrorCode::Success;
    if (!isLoaded_) {
        // A failed load starts from a new game's inventory, not from whatever the attempt left in
        // memory.
        inventory().initialize();
    }
}

void MuseumScene::save_state() {
    // Without a load there is only a new game in memory, which must not replace the player's files.
    if (isLoaded_ && !isReplacing()) {
        GameStateManager::getInstance().saveState(savedBlocks(), &carried_);
    }
}

// Until the tutorial has been read to its end nothing is saved here, so figures revealed before
// that count as not yet shown after a reload.
void MuseumScene::try_to_save_state() {
    if (!inventory().getSystemFlag(SystemFlag::MuseumTutorialPending)) {
        save_state();
    }
}

void MuseumScene::try_to_go_to_plant_scene() {
    if (isInputEnable()) {
        replaceScene(PlantScene::createScene);
    }
}

void MuseumScene::try_to_show_tutorial_messages() {
    if (!inventory().getSystemFlag(SystemFlag::MuseumTutorialPending)) {
        return;
    }
    const auto finish = guarded(this, [this](int) {
        // The flag must be cleared before the save, which try_to_save_state() would otherwise
        // skip.
        inventory().setSystemFlag(SystemFlag::MuseumTutorialPending, false);
        try_to_save_state();
    });
    MessageDialogFactory::show("TUTORIAL_MUSEUM_02",
                               [finish](int) { MessageDialogFactory::show("TUTORIAL_IMAGE_07", finish); });
}

// Input, the bottom bar and the carousel

void MuseumScene::listenForInput() {
    const auto gesture = EventListenerGesture::create();
    gesture->setSwipeThreshouldDistance(SwipeThreshold);
    gesture->onSwipe = [this](EventListenerGesture::SwipeDirection direction) { swipe(direction); };
    addEventListener(gesture);

    addTouchListener()->onBegan = [this](const Touch& touch, Event&) {
        if (isInputEnable()) {
            themas_touch(touch.location.x, touch.location.y);
        }
        return false;  // it may yet become a swipe
    };
    addKeyListener([this](KeyCode key, Event& event) {
        if (key == KeyCode::Back) {
            try_to_go_to_plant_scene();
            // The key is used up even when input is locked and the scene stays.
            event.stopPropagation();
        }
    });
}

void MuseumScene::setupBottomBar() {
    bottomBar_ = AnimationSpriteNode::createOrEmpty(BottomBarPath);
    addChild(bottomBar_, BottomBarZOrder);
    uiTable_->registerUi(bottomBar_, true);
    UiTable::listenForDecisions(*this, [this](const std::string& name) {
        const bool isCancel = name == DialogBase::CancelButtonName;
        if (isCancel) {
            try_to_go_to_plant_scene();
        }
        return isCancel;
    });

    counter_ = bottomBar_->part<AnimationSpriteNode>("total_get");
    // Keeps the bar's own animation from overriding the visibility that is set here, in swipe()
    // and in themas_activate().
    bottomBar_->disableUpdating("total_get", AnimationSpriteNode::DirtyFlag::Visible);
    counter_->setVisible(false);
    counterLabel_ = LabelUtils::createLabel("", CounterFontSize, {0.5f, 0.5f}, Color3::White);
    counter_->part("null_get")->addChild(counterLabel_);
}

void MuseumScene::placeBottomBar() {
    bottomBar_->setPosition(getScreenPosWithMargin(ScreenPos::BottomCenter));
    bottomBar_->setAnimation(isLandscape() ? "landscape" : "portrait");
    // Where the insets at the sides leave less than the 4:3 that it is drawn for, the bar shrinks to the width.
    const float widthScale = isLandscape() ? getScreenSafeRect().width / LandscapeBarWidth : getUiScale();
    // Taking the smaller scale means that the bar can shrink for a narrow safe area but does not
    // grow beyond the UI scale.
    bottomBar_->setScale(std::min(getUiScale(), widthScale));
}

void MuseumScene::total_label_update(int revealed, int total) {
    counterLabel_->setString(fmt::format("{:02d}/{:02d}", revealed, total));
}

void MuseumScene::scene_rebuild() {
    placeBottomBar();
    removeChild(carousel_);
    themas_.clear();
    for (int number = 1; number <= ThemaCount; ++number) {
        // The room at index 0 has number 1, and so on, which lets currentIndex_ address this
        // vector directly.
        themas_.emplace_back().number = number;
    }
    carouselOffset_ = restingOffset(currentIndex_);
    carousel_ = create<Node>();
    carousel_->setPosition({carouselOffset_, 0});
    addChild(carousel_);
    themas_rebuild();
    // Comes after the new carousel is added, so that the effect layer is added behind it in order
    // and draws over the rooms.
    miscs_reset();
}

void MuseumScene::swipe(EventListenerGesture::SwipeDirection direction) {
    using enum EventListenerGesture::SwipeDirection;
    if (!isInputEnable() || (direction != Left && direction != Right)) {
        return;
    }
    const int step = direction == Left ? 1 : -1;
    // Adding the count keeps the sum from going negative: a step of -1 from room 0 gives 13. A
    // step of 1 from room 13 gives 0, and the carousel then starts at the offset for -1, where
    // themas_rebuild() puts room 13, so the picture does not jump.
    currentIndex_ = (currentIndex_ + step + ThemaCount) % ThemaCount;
    // Where the ring closes, the rooms and the carousel jump together and the scroll still covers one pitch.
    carouselOffset_ = restingOffset(currentIndex_ - step);
    carousel_->setPosition({carouselOffset_, 0});
    counter_->setVisible(false);
    themas_rebuild();
    // Effects and tasks of the room being left end here, without a last call.
    miscs_reset();
    state_ = State::Scrolling;
}

void MuseumScene::scroll(float dt) {
    const float target = restingOffset(currentIndex_);
    carouselOffset_ = approach(carouselOffset_, target, PitchesPerSecond * pitch() * dt);
    carousel_->setPosition({carouselOffset_, 0});
    // The comparison is exact because approach() returns the target itself once a step would reach
    // it.
    if (carouselOffset_ == target) {
        state_ = State::Activating;
        // Or a walk round the ring would keep the pictures of all its rooms.
        TextureCache::getInstance().removeUnusedTextures();
    }
}

// The position is a place along the carousel and not an index: near the ends of the ring it can be
// -2 or 15. Subtracting the resting offset moves the room right by that many pitches, which
// cancels the carousel's own offset when the room is the current one.
void MuseumScene::thema_show(ThemaState& thema, int position) {
    if (!thema.node) {
        thema_build(thema);
    }
    thema.node->setPosition(getScreenPos(ScreenPos::Center) - Vec2{restingOffset(position), getRoomDrop(*thema.node)});
}

float MuseumScene::getRoomDrop(const AnimationSpriteNode& room) const {
    const Node* sign = room.getNodeByName(RoomSignName);
    if (!sign) {
        return 0;
    }
    // Measured from the room's own origin, so the result is the same wherever the room and the
    // carousel stand.
    const float signTop = sign->getCascadeBoundingBox().top() - room.convertToWorldSpace({}).y;
    const float headroom = getScreenSafeRect().top() - getScreenPos(ScreenPos::Center).y - SignMargin * getUiScale();
    // If the sign reaches 520 above the origin and there is room for 500, the room drops by 20; at
    // 480 it stays in the middle.
    return std::max(0.f, signTop - headroom);
}

void MuseumScene::themas_rebuild() {
    for (int index = 0; index < ThemaCount; ++index) {
        // From room 0, the rooms 12 and 13 are distances -2 and -1 and go to the left, while 1 and
        // 2 go to the right.
        if (const int distance = wrapped(index - currentIndex_); std::abs(distance) <= BuiltNeighbours) {
            thema_show(themas_[index], currentIndex_ + distance);
        } else {
            thema_hide(themas_[index]);
        }
    }
}
