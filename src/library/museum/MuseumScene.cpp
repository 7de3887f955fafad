#include "library/museum/MuseumScene.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "engine/render/TextureCache.h"
#include "foundation/data/GameDataManager.h"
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

using HarvestFlag = FunglingHarvestState::Flag;

constexpr const char* BottomBarPath = "gr/anim/museum/ui_bottom.bin";
constexpr const char* RevealPath = "gr/anim/museum/fgl_get.bin";
constexpr const char* CompletionPath = "gr/anim/museum/complete.bin";
constexpr const char* FigurePath = "gr/anim/fungling/fgl_cardboard.bin";
constexpr const char* FigureTexture = "fqvl_0001_01.png";
constexpr const char* TutorialTag = "tuto";

constexpr std::array IdleNames{"idle_01", "idle_02", "idle_03", "idle_04", "idle_05",
                               "idle_06", "idle_07", "idle_08", "idle_09"};
constexpr std::array<float, IdleNames.size()> IdleWeights{7, 1, 1, 1, 1, 1, 1, 1, 1};

// Half a point less than a room is wide, so that no seam shows.
constexpr float PortraitPitch = 999.5f;
constexpr float LandscapePitch = 899.5f;
constexpr float PitchesPerSecond = 3;
constexpr int BuiltNeighbours = 2;
constexpr float SwipeThreshold = 33;

constexpr float OpeningSeconds = 0.5f;
constexpr float InputLockSeconds = 2;
constexpr float RevealPauseSeconds = 0.1f;
constexpr float TutorialLeadSeconds = 0.1f;  ///< the messages open this long before input comes back
constexpr float CompletionDelaySeconds = 1.5f;

constexpr int BottomBarZOrder = 1000;
constexpr float CounterFontSize = 30;
constexpr float FigureScale = 0.5f;
constexpr Rect FigureTouchArea{-40, -20, 80, 160};
constexpr Vec2 RevealPoint{0, -40};  ///< in the figure's space
constexpr Vec2 CompletionOffset{0, 80};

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

float restingOffset(int index) {
    return -pitch() * static_cast<float>(index);
}

float approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

/// The shorter way round the ring.
int wrapped(int distance) {
    constexpr int Count = MuseumScene::ThemaCount;
    if (distance > Count / 2) {
        return distance - Count;
    }
    return distance < -Count / 2 ? distance + Count : distance;
}

AnimationSpriteNode* createFigure(std::uint32_t funglingId) {
    AnimationSpriteNode* figure = AnimationSpriteNode::createOrEmpty(FigurePath);
    figure->replaceTexture(FigureTexture, fmt::format("gr/img/fungling/library/fvxl_{:04d}.webp", funglingId));
    figure->setAnimation(IdleNames.front());
    figure->setScale(FigureScale);
    return figure;
}

}  // namespace

Scene* MuseumScene::createScene() {
    return create<MuseumScene>();
}

MuseumScene::MuseumScene() : tapNames_({"tap_01", "tap_02", "tap_03"}), uiTable_(UiTable::create()) {
    idleNames_.assign({IdleNames.begin(), IdleNames.end()}, IdleWeights);
}

MuseumScene::~MuseumScene() = default;

bool MuseumScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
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
    inputLockSeconds_ = approach(inputLockSeconds_, 0, dt);
    miscs_update(dt);
    themas_update(dt);
    switch (state_) {
        case State::Opening:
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
        inventory().initialize();
    }
}

void MuseumScene::save_state() {
    // Without a load there is only a new game in memory, which must not replace the player's files.
    if (isLoaded_ && !isReplacing()) {
        GameStateManager::getInstance().saveState(savedBlocks(), &carried_);
    }
}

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
    bottomBar_->disableUpdating("total_get", AnimationSpriteNode::DirtyFlag::Visible);
    counter_->setVisible(false);
    counterLabel_ = LabelUtils::createLabel("", CounterFontSize, {0.5f, 0.5f}, Color3::White);
    counter_->part("null_get")->addChild(counterLabel_);
}

void MuseumScene::placeBottomBar() {
    bottomBar_->setPosition(getScreenPosWithMargin(ScreenPos::BottomCenter));
    bottomBar_->setAnimation(isLandscape() ? "landscape" : "portrait");
    bottomBar_->setScale(getUiScale());
}

void MuseumScene::total_label_update(int revealed, int total) {
    counterLabel_->setString(fmt::format("{:02d}/{:02d}", revealed, total));
}

void MuseumScene::scene_rebuild() {
    placeBottomBar();
    removeChild(carousel_);
    themas_.clear();
    for (int number = 1; number <= ThemaCount; ++number) {
        themas_.emplace_back().number = number;
    }
    carouselOffset_ = restingOffset(currentIndex_);
    carousel_ = create<Node>();
    carousel_->setPosition({carouselOffset_, 0});
    addChild(carousel_);
    themas_rebuild();
    miscs_reset();
}

void MuseumScene::swipe(EventListenerGesture::SwipeDirection direction) {
    using enum EventListenerGesture::SwipeDirection;
    if (!isInputEnable() || (direction != Left && direction != Right)) {
        return;
    }
    const int step = direction == Left ? 1 : -1;
    currentIndex_ = (currentIndex_ + step + ThemaCount) % ThemaCount;
    // Where the ring closes, the rooms and the carousel jump together and the scroll still covers one pitch.
    carouselOffset_ = restingOffset(currentIndex_ - step);
    carousel_->setPosition({carouselOffset_, 0});
    counter_->setVisible(false);
    themas_rebuild();
    miscs_reset();
    state_ = State::Scrolling;
}

void MuseumScene::scroll(float dt) {
    const float target = restingOffset(currentIndex_);
    carouselOffset_ = approach(carouselOffset_, target, PitchesPerSecond * pitch() * dt);
    carousel_->setPosition({carouselOffset_, 0});
    if (carouselOffset_ == target) {
        state_ = State::Activating;
        // Or a walk round the ring would keep the pictures of all its rooms.
        TextureCache::getInstance().removeUnusedTextures();
    }
}

// Timed tasks

void MuseumScene::misc_add(std::string tag, Misc::Task task) {
    miscs_.push_back({std::move(tag), std::move(task)});
}

int MuseumScene::miscs_count_tag(std::string_view tag) const {
    return static_cast<int>(
        std::ranges::count_if(miscs_, [tag](const Misc& misc) { return misc.active && misc.tag == tag; }));
}

void MuseumScene::miscs_update(float dt) {
    for (Misc& misc : miscs_) {
        misc.active = misc.task(dt);
    }
    miscs_.remove_if([](const Misc& misc) { return !misc.active; });
}

void MuseumScene::miscs_reset() {
    miscs_.clear();
    removeChild(effectLayer_);
    effectLayer_ = create<Node>();
    addChild(effectLayer_);
}

void MuseumScene::playEffect(std::string tag, AnimationSpriteNode* effect, Vec2 worldPoint) {
    effect->setPosition(effectLayer_->convertToNodeSpace(worldPoint));
    effect->setScale(getUiScale());
    effectLayer_->addChild(effect);
    misc_add(std::move(tag), [effect = RefPtr<AnimationSpriteNode>(effect)](float) {
        const bool isPlaying = effect->isPlaying();
        if (!isPlaying) {
            effect->removeFromParent();
        }
        return isPlaying;
    });
}

// The rooms

void MuseumScene::thema_build(ThemaState& thema) {
    // Not chooseLayoutFile(), which needs a running scene.
    thema.node = AnimationSpriteNode::createOrEmpty(
        fmt::format("gr/anim/museum/museum_thema_{:02d}{}.bin", thema.number, isLandscape() ? "_w" : ""));
    thema.node->setScale(getUiScale());
    carousel_->addChild(thema.node);
    thema.total = 0;
    thema.revealed = 0;

    const auto* entry = GameDataManager::getInstance().findMuseum(thema.number);
    for (const auto* slot : orEmpty(entry ? entry->slots() : nullptr)) {
        Node* place = thema.node->getNodeByName(fmt::format("null_fungling_{:03d}", slot->placeholder()));
        if (!place) {
            continue;
        }
        ++thema.total;
        const FunglingHarvestState& record = inventory().getFunglingHarvestState(slot->fungling_id());
        if (!record.isFlagSet(HarvestFlag::SilverMedal)) {
            continue;
        }
        const bool isShown = record.isFlagSet(HarvestFlag::ShownInMuseum);
        AnimationSpriteNode* figure = createFigure(record.getId());
        figure->setVisible(isShown);
        place->addChild(figure);
        thema.revealed += isShown ? 1 : 0;
        thema.figures.push_back(
            {isShown ? FglState::Phase::Idle : FglState::Phase::Unrevealed, record.getId(), figure});
    }
    if (thema.figures.empty()) {
        thema.node->setShader(ShaderUtils::ShaderType::Grayscale);
    }
}

void MuseumScene::thema_show(ThemaState& thema, int position) {
    if (!thema.node) {
        thema_build(thema);
    }
    thema.node->setPosition(getScreenPos(ScreenPos::Center) - Vec2{restingOffset(position), 0});
}

void MuseumScene::thema_hide(ThemaState& thema) {
    if (thema.node) {
        std::exchange(thema.node, nullptr)->removeFromParent();
    }
    thema.figures.clear();
}

void MuseumScene::themas_rebuild() {
    for (int index = 0; index < ThemaCount; ++index) {
        if (const int distance = wrapped(index - currentIndex_); std::abs(distance) <= BuiltNeighbours) {
            thema_show(themas_[index], currentIndex_ + distance);
        } else {
            thema_hide(themas_[index]);
        }
    }
}

void MuseumScene::themas_activate() {
    total_label_update(themas_[currentIndex_].revealed, themas_[currentIndex_].total);
    counter_->setVisible(true);
}

void MuseumScene::themas_update(float dt) {
    revealPauseSeconds_ = approach(revealPauseSeconds_, 0, dt);
    for (ThemaState& thema : themas_) {
        const bool isOnShow = &thema == &themas_[currentIndex_] && state_ == State::Ready;
        for (FglState& figure : thema.figures) {
            if (figure.phase == FglState::Phase::Unrevealed) {
                if (isOnShow && revealPauseSeconds_ == 0) {
                    reveal(thema, figure);
                }
            } else if (!figure.node->isPlaying()) {
                figure.phase = FglState::Phase::Idle;
                figure.node->setAnimation(idleNames_.getRandomValue());
            }
        }
    }
}

bool MuseumScene::themas_touch(float x, float y) {
    for (ThemaState& thema : themas_) {
        for (FglState& figure : thema.figures) {
            if (figure.phase == FglState::Phase::Idle &&
                FigureTouchArea.contains(figure.node->convertToNodeSpace({x, y}))) {
                figure.node->setAnimation(tapNames_.getRandomValue());
                figure.phase = FglState::Phase::Tapped;
                return true;
            }
        }
    }
    return false;
}

void MuseumScene::reveal(ThemaState& thema, FglState& figure) {
    figure.node->setVisible(true);
    figure.phase = FglState::Phase::Idle;

    // A kind that another room has revealed since this one was built needs no ceremony, but it counts here too.
    FunglingHarvestState& record = inventory().getFunglingHarvestState(figure.funglingId);
    if (!record.isFlagSet(HarvestFlag::ShownInMuseum)) {
        record.setFlag(HarvestFlag::ShownInMuseum);
        inputLockSeconds_ = InputLockSeconds;
        revealPauseSeconds_ = RevealPauseSeconds;
        if (miscs_count_tag(TutorialTag) == 0) {
            misc_add(TutorialTag, [this](float) {
                const bool isLocked = inputLockSeconds_ >= TutorialLeadSeconds;
                if (!isLocked) {
                    try_to_show_tutorial_messages();
                }
                return isLocked;
            });
        }
        playEffect("fgl_get", AnimationSpriteNode::createOrEmpty(chooseLayoutFile(RevealPath)),
                   figure.node->convertToWorldSpace(RevealPoint));
    }
    if (++thema.revealed >= thema.total) {
        reserveCompletion();
    }
    total_label_update(thema.revealed, thema.total);
}

void MuseumScene::reserveCompletion() {
    completionDelaySeconds_ = CompletionDelaySeconds;
    inputLockSeconds_ = InputLockSeconds;
    misc_add("complete_reserve", [this](float dt) {
        completionDelaySeconds_ -= dt;
        if (completionDelaySeconds_ > 0) {
            return true;
        }
        inputLockSeconds_ = InputLockSeconds;
        AnimationSpriteNode* effect = AnimationSpriteNode::createOrEmpty(CompletionPath, "normal");
        effect->setNextAnimation("leave");
        playEffect("complete", effect, getScreenPos(ScreenPos::Center) + CompletionOffset);
        return false;
    });
}
