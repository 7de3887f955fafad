// The museum's rooms: their figures, the reveal of new ones with its effects, and the timed tasks that carry these out.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "library/museum/MuseumScene.h"
#include "rules/inventory/Inventory.h"

using namespace engine;

namespace {

using HarvestFlag = FunglingHarvestState::Flag;

constexpr const char* RevealPath = "gr/anim/museum/fgl_get.bin";
constexpr const char* CompletionPath = "gr/anim/museum/complete.bin";
constexpr const char* FigurePath = "gr/anim/fungling/fgl_cardboard.bin";
constexpr const char* FigureTexture = "fqvl_0001_01.png";
constexpr const char* TutorialTag = "tuto";

constexpr float InputLockSeconds = 2;
// Spaces out the reveals, so that several new figures appear one after another.
constexpr float RevealPauseSeconds = 0.1f;
constexpr float TutorialLeadSeconds = 0.1f;  ///< the messages open this long before input comes back
constexpr float CompletionDelaySeconds = 1.5f;

constexpr float FigureScale = 0.5f;
constexpr Rect FigureTouchArea{-40, -20, 80, 160};
constexpr Vec2 RevealPoint{0, -40};  ///< in the figure's space
constexpr Vec2 CompletionOffset{0, 80};

Inventory& inventory() {
    return Inventory::getInstance();
}

AnimationSpriteNode* createFigure(std::uint32_t funglingId) {
    AnimationSpriteNode* figure = AnimationSpriteNode::createOrEmpty(FigurePath);
    // The figures share one layout and differ in this picture alone; id 7 loads fvxl_0007.webp.
    figure->replaceTexture(FigureTexture, fmt::format("gr/img/fungling/library/fvxl_{:04d}.webp", funglingId));
    figure->setAnimation(MuseumScene::IdleNames.front());
    figure->setScale(FigureScale);
    return figure;
}

}  // namespace

// Timed tasks

void MuseumScene::misc_add(std::string tag, Misc::Task task) {
    miscs_.push_back({std::move(tag), std::move(task)});
}

int MuseumScene::miscs_count_tag(std::string_view tag) const {
    // A task that has just finished stays in the list until the pass over it ends, so it must be
    // left out here.
    return static_cast<int>(
        std::ranges::count_if(miscs_, [tag](const Misc& misc) { return misc.active && misc.tag == tag; }));
}

void MuseumScene::miscs_update(float dt) {
    for (Misc& misc : miscs_) {
        // A task may add another, which goes to the end of the list and still runs in this pass.
        // It must not call miscs_reset(), which would destroy the task while it runs.
        misc.active = misc.task(dt);
    }
    // Finished tasks are removed only after the loop, so that it does not step from an erased
    // element.
    miscs_.remove_if([](const Misc& misc) { return !misc.active; });
}

void MuseumScene::miscs_reset() {
    miscs_.clear();
    removeChild(effectLayer_);
    // A fresh layer drops the effects that were still playing, whose tasks were cleared above and
    // can no longer remove them.
    effectLayer_ = create<Node>();
    addChild(effectLayer_);
}

void MuseumScene::playEffect(std::string tag, AnimationSpriteNode* effect, Vec2 worldPoint) {
    effect->setPosition(effectLayer_->convertToNodeSpace(worldPoint));
    effect->setScale(getUiScale());
    effectLayer_->addChild(effect);
    // The task owns a reference, so the effect is still valid when it is asked whether it plays,
    // and goes away when the task is removed.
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
    // The counts start over because a room that was hidden is built again under the same
    // ThemaState.
    thema.total = 0;
    thema.revealed = 0;

    const auto* entry = GameDataManager::getInstance().findMuseum(thema.number);
    // A room without an entry, or an entry without slots, goes through an empty list and ends up
    // grey.
    for (const auto* slot : orEmpty(entry ? entry->slots() : nullptr)) {
        Node* place = thema.node->getNodeByName(fmt::format("null_fungling_{:03d}", slot->placeholder()));
        // A slot for which the layout has no place is not counted, or the room could never be
        // completed.
        if (!place) {
            continue;
        }
        // Counts the slot before the medal is checked, so the total includes kinds that the player
        // has yet to earn.
        ++thema.total;
        const FunglingHarvestState& record = inventory().getFunglingHarvestState(slot->fungling_id());
        if (!record.isFlagSet(HarvestFlag::SilverMedal)) {
            continue;
        }
        const bool isShown = record.isFlagSet(HarvestFlag::ShownInMuseum);
        AnimationSpriteNode* figure = createFigure(record.getId());
        // A new figure is already in its place but hidden until reveal() shows it.
        figure->setVisible(isShown);
        place->addChild(figure);
        thema.revealed += isShown ? 1 : 0;
        thema.figures.push_back(
            {isShown ? FglState::Phase::Idle : FglState::Phase::Unrevealed, record.getId(), figure});
    }
    // Figures waiting for their reveal count as well, so a room gets its colours before the first
    // of them appears.
    if (thema.figures.empty()) {
        thema.node->setShader(ShaderUtils::ShaderType::Grayscale);
    }
}

void MuseumScene::thema_hide(ThemaState& thema) {
    if (thema.node) {
        // The exchange empties the field, which makes thema_show() build the room again, and keeps
        // the node alive until it has left its parent.
        std::exchange(thema.node, nullptr)->removeFromParent();
    }
    thema.figures.clear();
}

void MuseumScene::themas_activate() {
    total_label_update(themas_[currentIndex_].revealed, themas_[currentIndex_].total);
    counter_->setVisible(true);
}

void MuseumScene::themas_update(float dt) {
    revealPauseSeconds_ = std::max(revealPauseSeconds_ - dt, 0.f);
    for (ThemaState& thema : themas_) {
        // Reveals wait until the room is in the middle and the scroll is over; a neighbour keeps
        // its new figures hidden.
        const bool isOnShow = &thema == &themas_[currentIndex_] && state_ == State::Ready;
        for (FglState& figure : thema.figures) {
            if (figure.phase == FglState::Phase::Unrevealed) {
                // A reveal with its effect sets the pause, so the next figure in this loop already
                // has to wait. One that another room has shown sets none, and several of those can
                // appear in the same frame.
                if (isOnShow && revealPauseSeconds_ == 0) {
                    reveal(thema, figure);
                }
            } else if (!figure.node->isPlaying()) {
                // This also ends a tap: when its animation is over, the figure takes a new idle
                // one and can be tapped again.
                figure.phase = FglState::Phase::Idle;
                figure.node->setAnimation(idleNames_.getRandomValue());
            }
        }
    }
}

bool MuseumScene::themas_touch(float x, float y) {
    for (ThemaState& thema : themas_) {
        for (FglState& figure : thema.figures) {
            // Hidden figures and those still playing a tap are passed over. The area is in the
            // figure's own space, from -40 to 40 across and from -20 to 140 upwards, so it shrinks
            // with the figure's scale.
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
        // Each reveal starts the lock again, so input comes back two seconds after the last new
        // figure and not after the first.
        inputLockSeconds_ = InputLockSeconds;
        revealPauseSeconds_ = RevealPauseSeconds;
        // One task is enough for a series of reveals, since it watches the lock that each of them
        // renews. After a single reveal the messages open about 1.9 seconds later.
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
    // Only a reveal gets here, so a room that was already complete when it was built does not
    // celebrate again.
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
        // Locks input again for the effect. As 1.5 seconds have passed by now, a waiting tutorial
        // task is held back until about 3.4 seconds after the last reveal.
        inputLockSeconds_ = InputLockSeconds;
        AnimationSpriteNode* effect = AnimationSpriteNode::createOrEmpty(CompletionPath, "normal");
        effect->setNextAnimation("leave");
        // Adds a task of its own while this one is running, and that task removes the effect once
        // it stops playing.
        playEffect("complete", effect, getScreenPos(ScreenPos::Center) + CompletionOffset);
        return false;
    });
}
