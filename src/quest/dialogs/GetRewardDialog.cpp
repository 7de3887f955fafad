/*
 * Builds the window for one reward and handles its buttons. init() refuses, before anything is
 * built, when the entry is missing or needs more completed panels. It then keeps the id of an
 * unlocked log in woodId_, which decides both which window is loaded and whether the OK button can
 * open the log list.
 */
#include "quest/dialogs/GetRewardDialog.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/text/LabelUtils.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/plant/PlantScene.h"
#include "ui/widgets/UiTable.h"

using namespace engine;
using GameData::Reward::Reward;
using GameData::Reward::RewardKind;

namespace {

constexpr const char* PointsWindowPath = "gr/anim/quest/reword_get_fp.bin";
constexpr const char* LogWindowPath = "gr/anim/quest/reword_get.bin";
constexpr const char* ItemWindowPath = "gr/anim/quest/reword_get_unlock.bin";
constexpr float FontSize = 30;

// An unlock reward lists the item type and then the id: Wood followed by 7 gives 7. Other kinds,
// other item types and lists of fewer than two entries give nothing.
std::optional<unsigned int> findUnlockedWood(const Reward& reward) {
    const auto& params = orEmpty(reward.params());
    const bool unlocksWood = reward.kind() == RewardKind::Unlock && params.size() >= 2 &&
                             params[0] == static_cast<int>(GameEnums::ItemType::Wood);
    return unlocksWood ? std::optional<unsigned int>(params[1]) : std::nullopt;
}

}  // namespace

bool GetRewardDialog::init(int rewardIndex, CloseCallback onClose) {
    const RewardPanelManager& quests = RewardPanelManager::getInstance();
    const auto* entry = quests.getRewardEntry(rewardIndex);
    // With 10 panels required, 9 completed are refused and 10 pass. std::cmp_less stays correct
    // even if one count is signed and the other is not.
    if (!entry || std::cmp_less(quests.getNumberOfCompletedPanels(), entry->required_panels())) {
        return false;
    }
    const Reward& reward = *entry->reward();
    woodId_ = findUnlockedWood(reward);
    // A set woodId_ means an unlocked log; what is neither points nor a log gets the item window.
    const char* path = reward.kind() == RewardKind::Fp ? PointsWindowPath : woodId_ ? LogWindowPath : ItemWindowPath;
    // The base is set up first, and if that fails no window is created.
    if (!DialogBase::init(std::move(onClose), Background::Dimmed) || !setWindow(AnimationSpriteNode::create(path))) {
        return false;
    }
    getUiTable()->registerUi(window_, true);
    LabelUtils::addLabelToTextBox(window_, "null_textbox_1", quests.getRewardTitle(rewardIndex), FontSize,
                                  Color3::Black, TextHAlignment::Center, TextVAlignment::Center);
    return true;
}

bool GetRewardDialog::uiTapped(const std::string& name) {
    if (name == "ui_button_ok") {
        openLogList();
        return true;
    }
    // The window's own name for its cancel button is translated into the one passed to the base
    // class.
    return DialogBase::uiTapped(name == "ui_button_cancel" ? CancelButtonName : name);
}

void GetRewardDialog::openLogList() {
    // Without a running plant scene or an unlocked log, the tap changes nothing and the dialog
    // stays open.
    if (PlantScene* scene = PlantScene::getRunning(); scene && woodId_) {
        scene->openEquipmentDialogForSpecificWood(*woodId_);
        closeDialog(ResultCancel);
    }
}
