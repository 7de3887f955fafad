/*
 * Puts a log's name, grade, price and lock onto layouts that the caller has already loaded, and
 * asks before a log is changed. The functions are static and keep nothing, so a layout shows the
 * grade and lock as Inventory has them at the moment of the call, and has to be set up again once
 * they change.
 */
#include "scene/dialogs/WoodDisplay.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/Hash.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/StringTableData.h"
#include "rules/inventory/Inventory.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"

using namespace engine;
using GameEnums::ItemType;

namespace {

constexpr const char* PriceNodeName = "null_fp";
constexpr float PriceFontSize = 28;
constexpr Vec2 MiddleRight{1, 0.5f};

// A cell is known by the hash of its path, with the number padded to two digits: log 3 hashes
// "velta_window/lib_title_03".
std::uint32_t getTitleCell(std::uint32_t woodId) {
    return rktlib::fnv1Hash(fmt::format(fmt::runtime(WoodDisplay::WoodNameCellHashFormat), woodId));
}

}  // namespace

void WoodDisplay::setupWoodName(AnimationSpriteNode& layout, std::uint32_t woodId) {
    layout.remapCell(getTitleCell(0), getTitleCell(woodId));
}

void WoodDisplay::setupGradeDisplay(AnimationSpriteNode& layout, std::uint32_t woodId) {
    if (auto* digit = layout.getNodeByName<AnimationSpriteNode>(GradeNodeName)) {
        // Grades count from 1 and frames from 0, so grade 3 shows frame 2.
        digit->setFrame(static_cast<float>(Inventory::getInstance().getGrade(woodId) - 1));
    }
}

void WoodDisplay::setupPrice(AnimationSpriteNode& button, ItemType type, std::uint32_t id) {
    const int price = GameDataManager::getInstance().findItem(type, id)->price();
    LabelUtils::addLabelToNullNode(&button, PriceNodeName, StringTableData::getString("REQUIRED_FP", price),
                                   PriceFontSize, Color3::White, MiddleRight, TextHAlignment::Left, true);
}

void WoodDisplay::hidePrice(AnimationSpriteNode& button) {
    button.part(PriceNodeName)->removeAllChildren();
}

void WoodDisplay::setupLock(AnimationSpriteNode& layout, ItemType type, std::uint32_t id, float fontSize) {
    AnimationSpriteNode* lock = AnimationSpriteNodeUtils::getAnimNodeByName(&layout, "lock");
    if (!lock) {
        return;
    }
    const bool locked = Inventory::getInstance().getItemState(type, id).isLocked();
    lock->setVisible(locked);
    // The words are written only while locked; an opened item needs none, as the whole part is
    // hidden.
    if (!locked) {
        return;
    }
    // A goal in medals has no words, and then its plate goes too, so that no empty plate is left.
    const std::string condition = GameDataManager::getInstance().getItemUnlockString(type, id);
    AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(lock, "unlock_plate")->setVisible(!condition.empty());
    LabelUtils::addLabelToTextBox(lock, "null_textbox", condition, fontSize, Color3::White, TextHAlignment::Center,
                                  TextVAlignment::Center);
}

void WoodDisplay::confirmChange(std::function<void()> change) {
    // The lambda owns the callback, so it stays valid if the answer comes after this function has
    // returned. Any result but ResultOk drops the change.
    MessageDialogFactory::show("CONFIRM_TO_CHANGE_EQUIPMENTS", [change = std::move(change)](int result) {
        if (result == DialogBase::ResultOk) {
            change();
        }
    });
}
