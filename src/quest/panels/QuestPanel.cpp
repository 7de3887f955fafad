/*
 * Runs one quest's panel, from its look on the page to the steps that complete it. The manager
 * holds the display state, and the panel reads it afresh for each decision. A tap on a panel whose
 * conditions are met opens the details; closing them records the completion, grants the reward,
 * then plays the stamp, the effect and the unlocking of the neighbours. Tutorial messages can come
 * before the stamp and after the effect, each governed by its own system flag.
 */
#include "quest/panels/QuestPanel.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "animation/effects/AnimationEffect.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/analytics/AttributionUtils.h"
#include "platform/Services.h"
#include "quest/dialogs/GetRewardDialog.h"
#include "quest/panels/QuestFigures.h"
#include "quest/panels/RewardPanel.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialogFactory.h"

using namespace engine;
using Mode = QuestDetailDialog2::Mode;

namespace {

constexpr const char* PanelAnimPath = "gr/anim/quest/quest_p.bin";
constexpr const char* CompAnimPath = "gr/anim/quest/comp_effect.bin";
constexpr const char* TouchPromoterAnimPath = "gr/anim/quest/push_mark.bin";
constexpr const char* IconPathFormat = "gr/anim/quest/img/wp_icon/wp_icon_{:03}.webp";

constexpr std::uint32_t FrameCell = 943538969;
constexpr std::uint32_t AlternateFrameCell = 2844996025;

/// Multiples of the panel's id.
constexpr int CompletedZOrderFactor = 100;
// The effect layer holds the effects of the whole page, and there those of a higher id lie on top:
// panel 3 puts its own at 30000.
constexpr int EffectZOrderFactor = 10000;

/// From the completion effect until the page takes input again.
constexpr float CelebrationSeconds = 2.3f;

constexpr const char* CompletionLesson[] = {"TUTORIAL_GOHOUBI_04", "TUTORIAL_GOHOUBI_05", "TUTORIAL_IMAGE_06"};

RewardPanelManager& quests() {
    return RewardPanelManager::getInstance();
}

/// Rounded down, the more coarsely the larger it is, so that the user property has few values.
std::uint32_t bucketOf(std::uint32_t count) {
    // So 7 stays 7, 47 becomes 40 and 180 becomes 150.
    const std::uint32_t step = count < 10 ? 1 : count < 100 ? 10 : 50;
    return count / step * step;
}

// Shows the first message and, once it closes, calls itself with the rest. The flag is cleared
// only after the last one, so a lesson that is cut short remains pending. The span is kept by the
// callbacks, so the array behind it must outlive them, as the constant above does.
void teachCompletion(std::span<const char* const> messageIds) {
    if (messageIds.empty()) {
        Inventory::getInstance().setSystemFlag(SystemFlag::QuestCompletedTutorialPending, false);
        return;
    }
    MessageDialogFactory::show(messageIds.front(), [messageIds](int) { teachCompletion(messageIds.subspan(1)); });
}

void teachCompletionIfPending() {
    if (Inventory::getInstance().getSystemFlag(SystemFlag::QuestCompletedTutorialPending)) {
        teachCompletion(CompletionLesson);
    }
}

}  // namespace

bool QuestPanel::init(int panelId, Vec2 position, RewardPanel* page) {
    entry_ = quests().getRewardPanelEntry(panelId);
    if (!entry_) {
        log::contentFault("There is no quest {}", panelId);
        return false;
    }
    panelId_ = panelId;
    page_ = page;
    setPosition(position);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setupPanel();
    return true;
}

QuestPanel::DispState QuestPanel::getDispState() const {
    return quests().getPanelDispState(panelId_);
}

bool QuestPanel::awaitsCompletion() const {
    // Two states are compared: what the player has confirmed on the panel, and whether the manager
    // finds the conditions met. The gap between them is the time in which a tap completes the
    // quest.
    return !isCleared() && quests().getPanelState(panelId_).isCleared();
}

void QuestPanel::setupPanel() {
    panelNode_ = AnimationSpriteNode::createOrEmpty(PanelAnimPath);
    addChild(panelNode_);
    if (entry_->alternate_frame()) {
        panelNode_->remapCell(FrameCell, AlternateFrameCell);
    }
    setupPanelNumber();
    setupPanelProgress();
    setupPanelIcon();
    setupPanelLook();
}

void QuestPanel::setupPanelNumber() {
    QuestFigures::showNumber(*panelNode_, panelId_);
    lockNode_ = panelNode_->part<AnimationSpriteNode>("lock");
    lockNode_->setAnimation("lock");
    QuestFigures::showNumber(*lockNode_, panelId_, "lock_num");
}

void QuestPanel::setupPanelProgress() {
    QuestFigures::showGauge(*panelNode_, panelId_, page_->getPlantLogics());
}

void QuestPanel::setupPanelIcon() {
    panelNode_->part("null_icon_pos")->addChild(Sprite::create(fmt::format(IconPathFormat, entry_->wallpaper_id())));
}

void QuestPanel::setupPanelLook() {
    switch (getDispState()) {
        case DispState::Locked: panelNode_->setAnimation("locked"); break;
        case DispState::Normal: panelNode_->setNextAnimation("normal"); break;
        case DispState::Completed: panelNode_->setAnimation("completed"); break;
    }
    showTouchPromoter(awaitsCompletion());
}

void QuestPanel::showTouchPromoter(bool show) {
    // Both branches check the current node, so repeated calls neither add a second mark nor remove
    // one twice.
    if (show && !touchPromoter_) {
        touchPromoter_ = AnimationSpriteNode::create(TouchPromoterAnimPath);
        addToEffectLayer(touchPromoter_);
    } else if (!show && touchPromoter_) {
        touchPromoter_->removeFromParent();
        touchPromoter_.reset();
    }
}

void QuestPanel::addToEffectLayer(Node* node) {
    if (node) {
        // The effect layer shares the panels' space, so the panel's own position fits without
        // conversion.
        node->setPosition(getPosition());
        page_->getEffectLayer().addChild(node, panelId_ * EffectZOrderFactor);
    }
}

bool QuestPanel::isHit(const Touch& touch) const {
    return panelNode_->isHit(touch);
}

bool QuestPanel::isClosable() const {
    // The celebration runs as an action on this node, so the panel counts as busy through its
    // pauses too, even when no animation is playing.
    return !panelNode_->isPlaying() && getNumberOfRunningActions() == 0;
}

void QuestPanel::setQuestPanelShader(ShaderUtils::ShaderType type) {
    panelNode_->setShaderRecursive(type);
    if (touchPromoter_) {
        touchPromoter_->setShaderRecursive(type);
    }
}

void QuestPanel::unlock(bool animated) {
    if (getDispState() != DispState::Locked) {
        // Leaves normal and completed panels as they are, so callers may pass any neighbour
        // without checking it.
        return;
    }
    quests().setPanelDispState(panelId_, DispState::Normal);
    panelNode_->setAnimation(animated ? "locked_to_normal" : "normal");
    lockNode_->setAnimation(animated ? "unlock" : "lock");
    setLocalZOrder(panelId_);
}

void QuestPanel::touchPanel() {
    // Ignores taps while anything on the page is still moving, which also keeps a second tap from
    // interrupting a celebration.
    if (!page_->isClosable()) {
        return;
    }
    if (isCleared()) {
        panelNode_->setAnimation("on_completed");
        openDetails(Mode::Completed);
    } else if (awaitsCompletion()) {
        // Completion waits for the details to close; until then the display state is unchanged,
        // and the details still count this quest as outstanding.
        openDetails(Mode::Completing, guarded(this, [this](int) { complete(); }));
        showTouchPromoter(false);
    } else if (getDispState() == DispState::Normal) {
        panelNode_->setAnimation("on_normal");
        openDetails(Mode::InProgress);
    }
}

void QuestPanel::openDetails(Mode mode, DialogBase::CloseCallback onClose) {
    DialogUtils::showAsModal(QuestDetailDialog2::create(mode, panelId_, page_->getPlantLogics(), std::move(onClose)));
}

void QuestPanel::complete() {
    const auto celebrate = guarded(this, [this](int) { setupCompDirection(); });
    // The completion is recorded while the dialog's arguments are being worked out, hence before
    // any reward is shown. If no reward dialog comes up, the celebration starts at once instead of
    // on its closing.
    if (!DialogUtils::showAsModal(GetRewardDialog::create(tryToComplete(), celebrate))) {
        setupCompDirection();
    }
}

int QuestPanel::tryToComplete() {
    // Makes a repeated call harmless: once the state is Completed, this returns NoReward and
    // neither events nor rewards follow again.
    if (!awaitsCompletion()) {
        return RewardPanelManager::NoReward;
    }
    // Must come before the script trigger, the analytics and the reward, which all deal with the
    // quest as completed.
    quests().setPanelDispState(panelId_, DispState::Completed);
    ScriptManager::getInstance().trigger_RewardPanelConfirmed();
    sendCompletionAnalyticsEvents();
    return quests().tryToReward();
}

void QuestPanel::sendCompletionAnalyticsEvents() const {
    const std::uint32_t completed = quests().getNumberOfCompletedPanels();
    rktlib::AttributionUtils::sendEvent("af_mission_complete", {{"mission_number", std::to_string(completed)}});
    platform::analytics().setUserProperty("mission_count", std::to_string(bucketOf(completed)));
    platform::analytics().logEvent("mission_complete", {{"mission_id", std::to_string(panelId_)}});
    // A quest without an event name in the table gives an empty string and sends no event of its
    // own.
    if (const std::string event = flatbuffers::GetString(entry_->completion_event_name()); !event.empty()) {
        rktlib::AnalyticsUtils::sendEventWithCommonParams(event);
    }
}

// If the first-clear lesson is pending, its message comes first and the stamp starts when it
// closes. The flag is cleared only then, so an unclosed message leaves it set.
void QuestPanel::setupCompDirection() {
    constexpr SystemFlag Pending = SystemFlag::QuestClearedTutorialPending;
    if (!Inventory::getInstance().getSystemFlag(Pending)) {
        normal_to_completed();
        return;
    }
    const auto goOn = [this](int) {
        normal_to_completed();
        Inventory::getInstance().setSystemFlag(Pending, false);
    };
    MessageDialogFactory::show("TUTORIAL_GOHOUBI_03", guarded(this, goOn));
}

void QuestPanel::normal_to_completed() {
    // Raises the panel above those ordered by their plain id while the stamp plays: on the first
    // page panel 1 gets 100, and the ids there end at 20.
    setLocalZOrder(panelId_ * CompletedZOrderFactor);
    panelNode_->setAnimation("normal_to_completed");
    lockNode_->setAnimation("lock");
    const auto spread = [this] {
        runCompEffect();
        page_->tryToUnlockRelatedQuestPanels(panelId_);
    };
    // The length is read after the stamp animation has been set, so the effect and the unlocking
    // start as the stamp ends. The lesson follows 2.3 seconds later.
    runAction(actions::sequence(actions::delay(panelNode_->getCurrentAnimationLengthInSec()), actions::call(spread),
                                actions::delay(CelebrationSeconds), actions::call(teachCompletionIfPending)));
}

void QuestPanel::runCompEffect() {
    addToEffectLayer(AnimationEffect::create(CompAnimPath, "normal"));
}
