#include "drive/living/LogList.h"

#include <fmt/format.h>

#include "drive/Scrolling.h"
#include "drive/Word.h"
#include "drive/living/Progress.h"
#include "drive/living/Windows.h"
#include "foundation/GameEnums.h"
#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/inventory/ItemState.h"
#include "rules/log/PlantLogic.h"
#include "scene/dialogs/EquipmentListCell.h"
#include "scene/plant/PlantScene.h"
#include "ui/dialogs/DialogBase.h"

using namespace engine;
using GameEnums::ItemType;

namespace drive::living {
namespace {

constexpr int MostDrags = 4;
constexpr float DragReach = 150;
constexpr double DragSeconds = 0.3;
constexpr int MostAnswers = 10;

/// Taps each development of the open log window that can be touched; a purse too thin is told and closed.
void developInWindow(Phone& phone) {
    // A log's window has a development button for each of its light, humidifier and heater.
    for (std::size_t piece = 1; piece <= GameEnums::EquipmentTypes.size(); ++piece) {
        const auto button = Screen().findWidget(fmt::format("button_create_0{}", piece));
        if (!button) {
            continue;
        }
        phone.tap(button->point);
        phone.wait(GlanceSeconds);
        if (!Screen().isReady("PurchaseDialog")) {
            continue;
        }
        Word::run(phone, "tap button_ok");
        phone.wait(ReadingSeconds);
        for (int step = 0; step < MostAnswers && !Screen().isReady("WoodDialog"); ++step) {
            tapOk(phone);
            phone.wait(ReadingSeconds);
        }
    }
}

/// What stands in the box of the garden that grows this log kind.
std::uint32_t woodInBoxFor(std::uint32_t woodId) {
    const int plant = GameDataManager::getInstance().getPlantIdForEquipment(ItemType::Wood, woodId);
    return PlantScene::getRunning()->getPlantLogics().at(static_cast<std::size_t>(plant))->getWoodId();
}

/// Null once the row has scrolled away or its list has closed.
const EquipmentListCell* findRow(std::uint32_t woodId) {
    for (const EquipmentListCell* row : Screen().visible<EquipmentListCell>()) {
        if (row->getWoodId() == woodId) {
            return row;
        }
    }
    return nullptr;
}

const Node& pictureOf(const EquipmentListCell& row) {
    // The row itself is only a holder at the corner of its picture.
    return row.getChildrenCount() > 0 ? *row.getChildren().front() : static_cast<const Node&>(row);
}

Vec2 middleOf(const Node& node) {
    const Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

/// Drags the row's list until the middle of the row is in sight; null when the row cannot be found.
const EquipmentListCell* bringIntoSight(Phone& phone, std::uint32_t woodId) {
    for (int drags = 0; drags < MostDrags; ++drags) {
        const EquipmentListCell* row = findRow(woodId);
        if (!row) {
            return nullptr;
        }
        const Rect area = Screen::visibleAreaOf(pictureOf(*row));
        const Vec2 middle = middleOf(pictureOf(*row));
        if (area.contains(middle)) {
            return row;
        }
        const float direction = middle.y < area.y ? 1 : -1;
        phone.drag({area.center(), area.center() + Vec2{0, direction * DragReach}}, DragSeconds);
        phone.wait(ReadingSeconds);
    }
    return nullptr;
}

/// Opens the log's window from its row, develops what can be, and puts the log in its box when it is wanted there.
/// False when the row was out of reach, or the log had nothing more to give and nothing was touched.
bool tendLog(Phone& phone, std::uint32_t id, const std::string& list) {
    try {
        scrollUntil(
            phone, "the row of a log", [id] { return findRow(id) != nullptr; }, 0);
    } catch (const Failure&) {
        return false;
    }
    const EquipmentListCell* row = bringIntoSight(phone, id);
    const std::uint32_t inBox = woodInBoxFor(id);
    if (!row || (isLogDone(id) && inBox != id)) {
        return false;
    }
    const bool isInBox = inBox == id;
    const bool isWanted = logForBox(inBox) == id;
    phone.tap(middleOf(pictureOf(*row)));
    phone.wait(GlanceSeconds);
    if (Screen().isReady("WoodDialog")) {
        developInWindow(phone);
        if (!isInBox && isWanted && canTouch(DialogBase::OkButtonName)) {
            Word::run(phone, "tap button_ok");
            agreeUntil(phone, list);
        } else {
            phone.pressBack();
        }
    } else {
        agreeUntil(phone, list);
    }
    return true;
}

}  // namespace

void tendLogs(Phone& phone) {
    if (!inventory().getSystemFlag(SystemFlag::LogListButtonEnabled) || !canTouch("checkbox_menu")) {
        return;
    }
    Word::run(phone, "tap checkbox_menu");
    Word::run(phone, "tap ui_button_equip");
    const auto isListReady = [] { return Screen().isReady("EquipmentList") || Screen().isReady("EquipmentDualList"); };
    phone.await("the log list", isListReady);
    const std::string list = Screen().isReady("EquipmentList") ? "EquipmentList" : "EquipmentDualList";
    for (const std::uint32_t id : ownedLogs()) {
        if (tendLog(phone, id, list)) {
            phone.await("the log list", isListReady);
        }
    }
    // A log that is for sale may lie further down the list.
    for (const auto* log : GameDataManager::getInstance().getItemList(ItemType::Wood)) {
        const auto id = static_cast<std::uint32_t>(log->id());
        if (inventory().getItemState(ItemType::Wood, id).isNormal() && log->price() <= inventory().getFp()) {
            Word::run(phone, fmt::format("tap-text {} FP", log->price()));
            agreeUntil(phone, list);
        }
    }
    phone.pressBack();
    settle(phone);
}

}  // namespace drive::living
