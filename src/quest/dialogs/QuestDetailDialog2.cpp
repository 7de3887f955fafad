/*
 * Builds the window that shows one quest's description, number and progress, in a layout chosen by
 * mode. Setup looks up the quest's table entry first, then creates the window, and only then fills
 * in its parts, since those helpers all work on the window and the entry. While a quest is being
 * completed, the window also tells what comes next on the way to the following reward. For a quest
 * already completed, the OK button opens the wallpaper instead of going to the base dialog.
 */
#include "quest/dialogs/QuestDetailDialog2.h"

#include <array>

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/LocalizeManager.h"
#include "quest/dialogs/WallpaperThumbnailDialog.h"
#include "quest/panels/QuestFigures.h"
#include "rules/quests/ClearConditions.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

// What differs between the modes: the layout file, and the animation given to the window's
// completion mark.
struct Params {
    const char* windowPath;
    const char* markAnimation;
};

/// By mode.
constexpr std::array DialogParams = {
    Params{"gr/anim/quest/quest_window.bin", "off"},
    Params{"gr/anim/quest/quest_window_confirm.bin", "action"},
    Params{"gr/anim/quest/quest_window_completed.bin", "on"},
};

constexpr float FontSize = 30;

constexpr std::uint32_t FrameCell = 763463420;
constexpr std::uint32_t AlternateFrameCell = 763463404;
constexpr std::uint32_t StampCaptionCell = 2348640830;
constexpr std::uint32_t RewardCaptionCell = 11960062;

constexpr const char* NumDigitPrefix = "num_digit_";
constexpr const char* DenomDigitPrefix = "denom_digit_";
constexpr int DigitSlots = 7;

/// Slots count from the right. Both numbers keep close to the stroke between them.
void setProgressDigits(AnimationSpriteNode& gauge, std::string_view prefix, int value, bool numerator) {
    // The units of the numerator go in slot 0, while the denominator is pushed to the far end so
    // that its leading digit lands in slot 6. For 12 of 30, the numerator fills slots 0 and 1 with
    // 2 and 1, and the denominator fills slots 5 and 6 with 0 and 3. Zero still takes one slot,
    // and beyond seven digits only the lowest seven are shown.
    const int count = std::min(static_cast<int>(std::to_string(value).size()), DigitSlots);
    const int unitsSlot = numerator ? 0 : DigitSlots - count;
    for (int slot = 0; slot < DigitSlots; ++slot) {
        auto* digit = AnimationSpriteNodeUtils::getAnimNodeByName(&gauge, fmt::format("{}{}", prefix, slot));
        const bool isUsed = slot >= unitsSlot && slot < unitsSlot + count;
        if (digit) {
            digit->setVisible(isUsed);
            digit->setFrame(static_cast<float>(value % 10));
        }
        if (isUsed) {
            // Divides only once the units slot is reached, and also when the layout lacks the
            // node, so that the remaining digits keep their places.
            value /= 10;
        }
    }
}

void setProgressNumerically(AnimationSpriteNode& gauge, RewardPanelManager::Progress progress) {
    AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(&gauge, "num_parts")->setVisible(true);
    setProgressDigits(gauge, NumDigitPrefix, progress.value, true);
    setProgressDigits(gauge, DenomDigitPrefix, progress.target, false);
}

}  // namespace

bool QuestDetailDialog2::init(Mode mode, int panelId, const RewardPanelManager::Logs& logs, CloseCallback onClose) {
    mode_ = mode;
    entry_ = RewardPanelManager::getInstance().getRewardPanelEntry(panelId);
    // The mode's numeric value is the index, so the table must keep the order of the enum.
    const Params& params = DialogParams.at(static_cast<std::size_t>(mode));
    if (!entry_ || !DialogBase::init(std::move(onClose), Background::Dimmed) ||
        !setWindow(AnimationSpriteNode::create(params.windowPath))) {
        return false;
    }
    getUiTable()->registerUi(window_, true);
    if (entry_->alternate_frame()) {
        window_->remapCell(FrameCell, AlternateFrameCell);
    }
    QuestFigures::showNumber(*window_, panelId);
    LabelUtils::addLabelToTextBox(window_, "null_detail",
                                  LocalizeManager::getInstance().getLocalizedString(entry_->description()), FontSize,
                                  Color3::Black, TextHAlignment::Center, TextVAlignment::Center);
    setupProgress(logs);
    window_->part<AnimationSpriteNode>("quest_complete_mark")->setAnimation(params.markAnimation);
    if (mode == Mode::Completing) {
        setupNextReward();
    }
    return true;
}

void QuestDetailDialog2::setupProgress(const RewardPanelManager::Logs& logs) {
    AnimationSpriteNode& gauge = QuestFigures::showGauge(*window_, static_cast<int>(entry_->id()), logs);
    const auto& conditions = *entry_->conditions();
    // Only the first condition's type decides whether figures are added to the gauge; a quest
    // without conditions gets them too.
    if (conditions.size() == 0 || !ClearConditions::countsStanding(conditions[0]->type())) {
        setProgressNumerically(gauge, RewardPanelManager::getInstance().getProgress(entry_->id(), logs));
    }
}

void QuestDetailDialog2::setupNextReward() {
    using namespace QuestFigures;
    const RewardPanelManager& quests = RewardPanelManager::getInstance();
    auto* next = window_->part<AnimationSpriteNode>("info_next_reword")->part<AnimationSpriteNode>("next_reword");
    LabelUtils::addLabelToTextBox(next, "null_textbox", quests.getNextRewardTitle(), FontSize, Color3::White,
                                  TextHAlignment::Center, TextVAlignment::Center);

    // The manager still counts this quest among those to go; the window shows what will be left after it.
    const int remaining = quests.getNextRewardRemainingPanels();
    // With this quest still counted, 2 becomes the "one more" cell and 3 the "two more" cell. At 1
    // or less the reward is due now, so the cancel button's caption changes instead. Above 3 the
    // layout stays as exported.
    if (remaining == 2 || remaining == 3) {
        next->part<AnimationSpriteNode>("next_reword_num")
            ->remapCell(NoMoreCell, remaining == 2 ? OneMoreCell : TwoMoreCell);
    } else if (remaining <= 1) {
        window_->part<AnimationSpriteNode>(CancelButtonName)->remapCell(StampCaptionCell, RewardCaptionCell);
    }
}

bool QuestDetailDialog2::uiTapped(const std::string& name) {
    if (mode_ != Mode::Completed || name != OkButtonName) {
        return DialogBase::uiTapped(name);
    }
    // The wallpaper opens as a further modal, and this dialog is not closed here.
    DialogUtils::showAsModal(WallpaperThumbnailDialog::create(entry_->wallpaper_id()));
    return true;
}
