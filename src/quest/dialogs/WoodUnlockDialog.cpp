/*
 * Announces an unlocked log in a modal window with two ways out. Setup fails unless the id is
 * found among the wood items, so a later tap works with an id that was known then. Either button
 * closes the dialog, and the look button first asks the running garden to open its equipment
 * dialog at that log.
 */
#include "quest/dialogs/WoodUnlockDialog.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/StringTableData.h"
#include "scene/plant/PlantScene.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr float FontSize = 30;
constexpr const char* LookButtonName = "ui_button_ok";
constexpr const char* LaterButtonName = "ui_button_cancel";

}  // namespace

DialogBase* WoodUnlockDialog::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    const auto woodId = numberAt<std::uint32_t>(args, 0);
    // No dialog is made when the first argument yields no number.
    return woodId ? create(*woodId, std::move(onClose)) : nullptr;
}

bool WoodUnlockDialog::init(std::uint32_t woodId, CloseCallback onClose) {
    if (!GameDataManager::getInstance().findItem(GameEnums::ItemType::Wood, woodId) ||
        !DialogBase::init(std::move(onClose), Background::Dimmed) ||
        !setWindow(AnimationSpriteNode::create("gr/anim/quest/reword_get.bin"))) {
        return false;
    }
    woodId_ = woodId;
    getUiTable()->registerUi(window_, true);
    LabelUtils::addLabelToTextBox(window_, "null_textbox_1", StringTableData::getString("QUEST_REWORD_NAME"), FontSize,
                                  Color3::Black, TextHAlignment::Center, TextVAlignment::Center);
    return true;
}

bool WoodUnlockDialog::uiTapped(const std::string& name) {
    if (name != LookButtonName && name != LaterButtonName) {
        return DialogBase::uiTapped(name);
    }
    // Outside a running garden the look button acts just like the later button.
    if (PlantScene* scene = PlantScene::getRunning(); scene && name == LookButtonName) {
        scene->openEquipmentDialogForSpecificWood(woodId_);
    }
    closeDialog(ResultCancel);
    return true;
}
