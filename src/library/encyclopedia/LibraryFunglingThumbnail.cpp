/*
 * Shows one library entry in a thumbnail layout and answers a tap on it. setNewFungling() fills
 * the layout from the inventory and the game data, for a new thumbnail as well as for a reused
 * one, so its steps must also undo what the entry before left behind. The lock state that it
 * stores decides later, in touch(), whether a tap is ignored, explains the lock, changes the
 * favorite or opens the detail list.
 */
#include "library/encyclopedia/LibraryFunglingThumbnail.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/WoodParamUtils.h"
#include "foundation/settings/PreferencesManager.h"
#include "foundation/text/LabelUtils.h"
#include "library/encyclopedia/LibraryDetail.h"
#include "library/encyclopedia/LibraryDetailListView.h"
#include "library/encyclopedia/LibraryDetailUtils.h"
#include "rules/inventory/Inventory.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialogFactory.h"

using namespace engine;
using namespace LibraryCommon;
using Flag = FunglingHarvestState::Flag;
using GameEnums::ItemType;

namespace {

constexpr std::uint32_t PlainBackgroundCell = 0x20e536e8;
constexpr std::uint32_t GoldBackgroundCell = 0xe3f59970;
constexpr float FontSize = 22;
constexpr float WaitFontSize = 28;
constexpr int WaitLabelTag = 23456;

constexpr std::pair<Flag, const char*> MedalParts[] = {
    {Flag::CopperMedal, "medal_coppar"}, {Flag::SilverMedal, "medal_silver"}, {Flag::GoldMedal, "medal_gold"}};

}  // namespace

bool LibraryFunglingThumbnail::isWaitingForUpdate(std::uint32_t woodId, int entryNumber) {
    const GameDataManager& data = GameDataManager::getInstance();
    const auto& lights = data.getWoodRelatedEquipmentIds(woodId, ItemType::Light);
    // The entry's minimum grade serves as an index into the log's lights. With three lights,
    // position 2 is the last one, and position 3 has no light and gives false below.
    const int position = WoodParamUtils::getMinimumSpawnableGrade(woodId, entryNumber);
    if (position >= std::ssize(lights)) {
        return false;
    }
    const auto* condition = data.findItem(ItemType::Light, lights[position])->unlock_condition();
    // A light without an unlock condition waits for nothing, and one that the player already has
    // unlocked no longer counts as waiting.
    return condition && condition->type() == GameData::ItemList::ConditionType::WaitForUpdate &&
           Inventory::getInstance().getItemState(ItemType::Light, lights[position]).isLocked();
}

bool LibraryFunglingThumbnail::init(const std::string& cellFile, Mode mode, std::uint32_t woodId, const Entry* entry) {
    mode_ = mode;
    thumbnail_ = AnimationSpriteNode::createOrEmpty(cellFile);
    addChild(thumbnail_);
    // Lets a fade of this node reach the layout inside it.
    setCascadeOpacityEnabled(true);
    setNewFungling(woodId, entry);
    return true;
}

void LibraryFunglingThumbnail::setNewFungling(std::uint32_t woodId, const Entry* entry) {
    // Both fields must be set first, because setupLockState(), isIndexOpened() and setupRecord()
    // read them.
    woodId_ = woodId;
    entry_ = entry;
    setupLockState();
    showPicture(thumbnail_, woodId, entry->fungling_id(), !isIndexOpened());
    setupRecord();
    LibraryDetailUtils::setupId(thumbnail_, FontSize, Middle, woodId, entry->number());
    LibraryDetail::setupRarity(thumbnail_, *GameDataManager::getInstance().findFungling(entry->fungling_id()));
    LibraryDetailUtils::setupName(thumbnail_, FontSize, Middle, woodId, *entry);
    LibraryDetailUtils::setupNew(thumbnail_, woodId, entry->fungling_id());
}

void LibraryFunglingThumbnail::setupLockState() {
    const auto grade = static_cast<int>(Inventory::getInstance().getGrade(woodId_));
    locked_ = !WoodParamUtils::isFunglingSpawnableForCurrentGrade(woodId_, entry_->number(), grade);
    waitingForUpdate_ = isWaitingForUpdate(woodId_, entry_->number());
    showPart(thumbnail_, "lock", locked_);
    // While the entry waits for an update, the text added below stands where the icon would be.
    showPart(thumbnail_, "lock_icon", !waitingForUpdate_);

    Node* lock = thumbnail_->part("lock");
    // A reused thumbnail may still carry the label of its last entry, which would otherwise stay
    // or be doubled.
    lock->removeChildByTag(WaitLabelTag);
    if (waitingForUpdate_) {
        Label* label = LabelUtils::createLabelWithKey("WAIT_UPDATE", WaitFontSize, Middle, Color3::White);
        label->setPosition(thumbnail_->part("lock_icon")->getPosition());
        lock->addChild(label, 0, WaitLabelTag);
    }
}

void LibraryFunglingThumbnail::setupRecord() {
    const FunglingHarvestState& record = Inventory::getInstance().getFunglingHarvestState(entry_->fungling_id());
    // The plain cell is mapped to itself when there is no gold medal, so that a reused thumbnail
    // loses the gold background of its last entry.
    thumbnail_->remapCell(PlainBackgroundCell,
                          record.isFlagSet(Flag::GoldMedal) ? GoldBackgroundCell : PlainBackgroundCell);
    for (const auto& [medal, partName] : MedalParts) {
        showPart(thumbnail_, partName, record.isFlagSet(medal));
    }
    writeText(thumbnail_, "null_getnum_pos", std::to_string(record.getNumberOfHarvests()),
              {FontSize, Color3::White, MiddleRight});
}

void LibraryFunglingThumbnail::touch() {
    const bool found = isIndexOpened();
    // A found kind answers a tap even while it is locked. One that is neither found nor locked has
    // nothing to tell, as the player can already grow it, and a waiting one has its text on show.
    if (waitingForUpdate_ || (!found && !locked_)) {
        return;
    }
    thumbnail_->setAnimation("on");
    // Past the check above, a kind that is not found is certain to be locked.
    if (!found) {
        showLockedMessage();
    } else if (mode_ == Mode::SelectFavorite) {
        changeFavoriteFungling();
    } else {
        openDetailListView();
    }
}

void LibraryFunglingThumbnail::openDetailListView() const {
    DialogUtils::showAsModal(LibraryDetailListView::createAppropriateDialog(woodId_, entry_->number(), {}));
}

void LibraryFunglingThumbnail::changeFavoriteFungling() const {
    // The ids are captured by value, because this thumbnail may hold another entry by the time the
    // player answers.
    MessageDialogFactory::show("CHANGE_FAVORITE", [woodId = woodId_, number = entry_->number()](int result) {
        if (result != DialogBase::ResultCancel) {
            PreferencesManager::getInstance().getLicenseCardSettings().setFavoriteFungling(woodId, number);
        }
    });
}

void LibraryFunglingThumbnail::showLockedMessage() const {
    const int position = WoodParamUtils::getMinimumSpawnableGrade(woodId_, entry_->number());
    // Positions count from 0 but the message counts from 1: with a maximum grade of 4, position 2
    // gives the ordinary message with the number 3, and position 4 gives the one for the top
    // grade.
    const bool needsTopGrade = position >= WoodParamUtils::getMaximumGrade(woodId_);
    MessageDialogFactory::show(needsTopGrade ? "LIB_FUNGLING_LOCKED_FOR_MAX" : "LIB_FUNGLING_LOCKED", {}, position + 1);
}

void LibraryFunglingThumbnail::onEnter() {
    Node::onEnter();
    // Without this, update() would not be called and the new mark would stay as it was when the
    // entry was set.
    scheduleUpdate();
}

void LibraryFunglingThumbnail::update(float) {
    LibraryDetailUtils::setupNew(thumbnail_, woodId_, entry_->fungling_id());
}
