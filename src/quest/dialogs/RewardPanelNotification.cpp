/*
 * Shows a short-lived banner naming a quest, and can lead from there to the quest pages. The text
 * and the button depend on whether the quest tutorial script has finished. A tap on OK takes the
 * plant logs from the running garden scene, opens the quest dialog with them and then closes the
 * banner.
 */
#include "quest/dialogs/RewardPanelNotification.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/LocalizeManager.h"
#include "foundation/text/StringTableData.h"
#include "quest/panels/RewardPanelDialog.h"
#include "quest/script/ScriptManager.h"
#include "scene/plant/PlantScene.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr const char* WindowPath = "gr/anim/window/achieve_message.bin";
constexpr const char* TextBoxName = "null_textbox";
constexpr float StaySeconds = 1;
constexpr float FontSize = 32;

}  // namespace

DialogBase* RewardPanelNotification::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    const auto panelId = numberAt<unsigned int>(args, 0);
    // An argument that yields no number gives no banner at all.
    return panelId ? create(*panelId, std::move(onClose)) : nullptr;
}

bool RewardPanelNotification::init(unsigned int panelId, CloseCallback onClose) {
    const auto* entry = RewardPanelManager::getInstance().getRewardPanelEntry(panelId);
    // The entry is checked before the base is set up, as its title is needed for the text.
    if (!entry || !BannerNotification::init(WindowPath, std::move(onClose), StaySeconds)) {
        return false;
    }
    panelId_ = panelId;
    setupContents(LocalizeManager::getInstance().getLocalizedString(entry->title()));
    return true;
}

void RewardPanelNotification::setupContents(const std::string& title) {
    LabelUtils::addLabelToTextBox(window_, TextBoxName, StringTableData::getString("popup_message05", title), FontSize,
                                  Color3::White, TextHAlignment::Center, TextVAlignment::Center);
    if (ScriptManager::getInstance().isScriptFinished(ScriptManager::QuestTutorialScriptId)) {
        getUiTable()->registerUi(window_, true);
        return;
    }
    // Before the tutorial is over the button is hidden and the text moves to X 0. Updates of X are
    // switched off first, so that the banner's animation does not put the text back.
    window_->disableUpdating(TextBoxName, AnimationSpriteNode::DirtyFlag::PositionX);
    window_->part(TextBoxName)->setPositionX(0);
    AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(window_, OkButtonName)->setVisible(false);
}

bool RewardPanelNotification::uiTapped(const std::string& name) {
    // Any other button is the garden's, such as the one that ends the replanting which has cleared this quest.
    if (name != OkButtonName) {
        return false;
    }
    // Without a running garden there are no logs to show progress from, so the tap merely closes
    // the banner.
    if (const PlantScene* scene = PlantScene::getRunning()) {
        DialogUtils::showAsModal(
            RewardPanelDialog::create(static_cast<int>(panelId_), scene->getPlantLogics(), nullptr));
    }
    closeDialog(ResultCancel);
    return true;
}
