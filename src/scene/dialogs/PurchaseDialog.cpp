/*
 * Builds the window that asks whether to spend points, and reports the answer only through its
 * close callback. The item type and id are stored first, because the window's layout, texts, icon
 * and music are all looked up from them. For an item that unlocks a music track, that track plays
 * while the question is open, and leaving the dialog gives the music back to the player's
 * preferences. The dialog registers itself with the ScriptManager last, once its window is
 * complete, so that a finger can be pointed at its buttons.
 */
#include "scene/dialogs/PurchaseDialog.h"

#include "animation/AnimationSpriteNode.h"
#include "engine/render/Sprite.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/PathUtils.h"
#include "foundation/data/TexturePathUtils.h"
#include "foundation/settings/PreferencesManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/StringTableData.h"
#include "quest/script/ScriptManager.h"
#include "scene/hud/FpPanel.h"
#include "ui/dialogs/Finger.h"
#include "ui/messages/MessageDialog.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"
#include "ui/widgets/UiTable.h"

using namespace engine;
using GameEnums::ItemType;

namespace {

constexpr float NameFontSize = 28;
constexpr float PriceFontSize = 35;
constexpr float MessageFontSize = 26;
constexpr Vec2 Middle{0.5f, 0.5f};
constexpr Vec2 FingerOffset{0, -26};

constexpr std::uint32_t LogFrameCell = 0xF2225D11;
constexpr std::uint32_t GoodsFrameCell = 0xF2225D10;

/// Null for equipment and logs.
const GameData::ItemParam::ItemEntry* findItemParam(ItemType type, std::uint32_t id) {
    return type == ItemType::Item ? GameDataManager::getInstance().findItemParam(id) : nullptr;
}

}  // namespace

bool PurchaseDialog::init(ItemType type, std::uint32_t id, CloseCallback onClose) {
    type_ = type;
    id_ = id;
    // The order counts: the base is initialised before the contents are built, and a failure of
    // either stops here, before any music starts or the tutor is registered.
    if (!DialogBase::init(std::move(onClose), Background::Dimmed) || !setupContents()) {
        return false;
    }
    playBgmForSpecificItem();
    ScriptManager::getInstance().registerTutor("PurchaseDialog", this);
    return true;
}

// A record's first value is the flag that it sets, and so names the track that it unlocks.
void PurchaseDialog::playBgmForSpecificItem() const {
    const auto* param = findItemParam(type_, id_);
    if (!param || param->type() != GameData::ItemParam::Type::Develop ||
        flatbuffers::VectorLength(param->values()) == 0) {
        return;
    }
    for (const auto* track : GameDataManager::getInstance().getBgmList()) {
        // The values of a param are compared as floats, so the track's flag is converted. A first
        // value of 12 picks the track whose unlock_flag is 12.
        if (static_cast<float>(track->unlock_flag()) == param->values()->Get(0)) {
            rktlib::SoundManager::getInstance().playBgm(
                PathUtils::getBgmPath(flatbuffers::GetStringView(track->file_name())));
        }
    }
}

bool PurchaseDialog::setupContents() {
    // Nothing below works without the window, as each step hangs its nodes or labels on it.
    if (!setWindow(AnimationSpriteNode::create(type_ == ItemType::Item ? DialogAnimPath_M : DialogAnimPath_L))) {
        return false;
    }
    hideUnnecessaryNodes();
    setupFpPanel();
    setupItemDisplay();
    setupMessage();
    getUiTable()->registerUi(window_, true);
    return true;
}

void PurchaseDialog::hideUnnecessaryNodes() {
    // The window's animation may bring parts that MessageDialog uses; this dialog has no function
    // for them.
    for (const char* name : {MessageDialog::BackButtonName, MessageDialog::TouchMarkName}) {
        AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(window_, name)->setVisible(false);
    }
}

void PurchaseDialog::setupFpPanel() {
    addChild(FpPanel::create(window_.get()));
}

void PurchaseDialog::setupItemDisplay() {
    const auto* entry = GameDataManager::getInstance().findItem(type_, id_);
    // With no entry, the name, price and icon stay blank, but the dialog still opens with its
    // message.
    if (!entry) {
        return;
    }
    LabelUtils::addLabelToNullNode(window_, "null_name", GameDataManager::getInstance().getItemName(type_, id_),
                                   NameFontSize, Color3::Black, Middle, TextHAlignment::Center, true);
    const std::string price = StringTableData::getString("REQUIRED_FP", static_cast<std::uint32_t>(entry->price()));
    LabelUtils::addLabelToNullNode(window_, "null_price", price, PriceFontSize, Color3::Black, Middle,
                                   TextHAlignment::Left, true);
    setItemIcon();
}

void PurchaseDialog::setItemIcon() {
    // Any type but Wood exchanges the log's frame for the one for goods.
    if (type_ != ItemType::Wood) {
        window_->remapCell(LogFrameCell, GoodsFrameCell);
    }
    if (Node* holder = window_->getNodeByName("null_icon")) {
        holder->addChild(Sprite::create(TexturePathUtils::getItemIconPath(type_, id_)));
    }
}

void PurchaseDialog::setupMessage() {
    LabelUtils::addLabelToTextBox(window_, "null_textbox", getAppropriateMessage(), MessageFontSize, Color3::Black,
                                  TextHAlignment::Center, TextVAlignment::Center);
}

std::string PurchaseDialog::getAppropriateMessage() const {
    const std::string description = getDescription();
    // The description comes first, then a blank line and the question. Without a description the
    // question stands alone, with no blank lines above it.
    return description.empty() ? getJiiMessage() : description + "\n\n" + getJiiMessage();
}

std::string PurchaseDialog::getDescription() const {
    return GameDataManager::getInstance().getItemDescription(type_, id_);
}

std::string PurchaseDialog::getJiiMessage() const {
    const auto* param = findItemParam(type_, id_);
    // Equipment and logs have no param and so get the text for developing, as does an item of type
    // Develop. Only the remaining items are asked about as a purchase.
    const bool isBought = param && param->type() != GameData::ItemParam::Type::Develop;
    return StringTableData::getString(isBought ? MessageIdForItem : MessageIdForEquipment);
}

void PurchaseDialog::leave() {
    // Runs whatever the answer was, and also when no track was played for the item, so init() need
    // not record whether it changed the music.
    PreferencesManager::getInstance().playBgm();
    AnimatedDialog::leave();
}

bool PurchaseDialog::showFinger(Finger* finger, const std::vector<int>& params) {
    // Set before the parameters are checked, so the finger follows the dialog's waiting state even
    // when the call is meant for another item and returns false.
    finger->setVisible(isWaiting());
    if (params.size() < 3 || params[0] != static_cast<int>(type_) || params[1] != static_cast<int>(id_)) {
        return false;
    }
    switch (params[2]) {
        case ResultOk: return pointAtWidget(*finger, OkButtonName, FingerOffset);
        case ResultCancel: return pointAtWidget(*finger, CancelButtonName, FingerOffset);
        default: return false;
    }
}
