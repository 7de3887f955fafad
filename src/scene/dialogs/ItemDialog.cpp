/*
 * Shows items in tabs, each with its own table that is built on first use and then kept. setTab
 * swaps which table hangs in the window, and update keeps all built tables fitted and the tab
 * buttons in step with the inventory. refreshList and updateCell let a change in the items reach a
 * table without rebuilding the dialog, and showFinger leads a tutorial to a tab and then to an
 * item in it.
 */
#include "scene/dialogs/ItemDialog.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "scene/hud/FpPanel.h"
#include "ui/dialogs/Finger.h"
#include "ui/scene/BaseScene.h"
#include "ui/views/MedalPanel.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

struct TableParam {
    unsigned columnCount;
    const char* cellAnimPath;
    const char* tabButtonName;
};

constexpr int FirstTab = 1;
constexpr const char* CellAnimPath = "gr/anim/window/ui_shop_button_item.bin";

// The key is the tab number used throughout this class. Button names, table creation and
// notifications are all driven by this map, so a further tab starts with an entry here.
const std::map<int, TableParam> TableParamMap = {
    {1, {2, CellAnimPath, ItemDialog::ItemGroup1TabName}},
    {2, {2, CellAnimPath, ItemDialog::ItemGroup2TabName}},
};

// Only tabs listed here are switched on and off by a flag; updateTabs leaves the button of tab 1
// alone.
const std::map<SystemFlag, const char*> SystemFlagNumberToTabNameMap = {
    {SystemFlag::SecondItemTabEnabled, ItemDialog::ItemGroup2TabName},
};

const ElasticDialog::Files PortraitFiles = {"gr/anim/window/window_top_item.bin", "gr/anim/window/window_center.bin",
                                            "gr/anim/window/window_bottom_item.bin", "gr/anim/window/window_back.bin"};
const ElasticDialog::Files LandscapeFiles = {
    "gr/anim/window/window_top_item_w.bin", "gr/anim/window/window_center_item_w.bin",
    "gr/anim/window/window_bottom_item_w.bin", "gr/anim/window/window_item_back_w.bin"};

constexpr Vec2 CloseFingerOffset{26, 0};
constexpr Vec2 TabFingerOffset{0, -70};
constexpr Vec2 CellFingerOffset{0, -60};
constexpr int TabFingerZOrder = 100;
constexpr int CellFingerZOrder = 1000;

}  // namespace

TabDialogParameter ItemDialog::getTabDialogParameter() {
    TabDialogParameter parameter{BaseScene::isLandscape() ? LandscapeFiles : PortraitFiles, {}};
    for (const auto& [tab, param] : TableParamMap) {
        parameter.buttonNameToTab.emplace(param.tabButtonName, tab);
    }
    return parameter;
}

bool ItemDialog::init(ItemDialogUtils::Logs logs) {
    if (!TabDialog::init(getTabDialogParameter(), this)) {
        return false;
    }
    // Stored before setTab, which builds a delegate that is handed this dialog.
    logs_ = std::move(logs);
    setTab(FirstTab);
    addChild(FpPanel::create(getTopNode()));
    addChild(MedalPanel::create(getTopNode()));
    ScriptManager::getInstance().registerTutor("ItemDialog", this);
    return true;
}

void ItemDialog::setTab(TabDialog*, int tab) {
    // A tab seen before keeps its table in lists_, so going back to it shows the same table rather
    // than a new one.
    if (!findList(tab)) {
        createTable(tab);
    }
    if (currentTable_) {
        getContentsNode()->removeChild(currentTable_, false);
    }
    const List* list = findList(tab);
    currentTable_ = list ? list->table : nullptr;
    getContentsNode()->addChild(currentTable_, ListZOrder);
    updateTables();
}

void ItemDialog::createTable(int tab) {
    const auto param = TableParamMap.find(tab);
    if (param == TableParamMap.end()) {
        return;
    }
    // The subscript adds the entry, so it must stay below the check for unknown tabs. An entry
    // without a table would break updateTables and leave, which dereference each one.
    auto& [delegate, table] = lists_[tab];
    // The delegate is stored in the entry before its raw pointer goes to createList, so it lives
    // on after this method.
    delegate = std::make_unique<ItemTableViewDelegate>(*this, tab, param->second.cellAnimPath);
    table = createList(delegate.get(), delegate.get());
    table->setColCount(param->second.columnCount);
}

ItemDialog::List* ItemDialog::findList(int tab) {
    const auto found = lists_.find(tab);
    return found == lists_.end() ? nullptr : &found->second;
}

void ItemDialog::update(float dt) {
    TabDialog::update(dt);
    updateTables();
    if (currentTable_) {
        updateScrollArrows(*currentTable_);
    }
    updateTabs();
}

void ItemDialog::updateTables() {
    // Tables of hidden tabs are fitted too, so they already have the right size when their tab is
    // chosen.
    for (const auto& [tab, list] : lists_) {
        fitView(*list.table, getContentsRect());
    }
}

void ItemDialog::updateTabs() {
    Inventory& inventory = Inventory::getInstance();
    // Closing has turned every widget off, and they are to stay so.
    if (!isCloseRequested()) {
        for (const auto& [flag, buttonName] : SystemFlagNumberToTabNameMap) {
            setButtonEnabled(buttonName, inventory.getSystemFlag(flag));
        }
    }
    // Outside the check above, so the notifications stay current even while the dialog closes.
    for (const auto& [tab, param] : TableParamMap) {
        setTabNotification(tab, inventory.isNoticeItemAvailableForITEM(tab));
    }
}

void ItemDialog::setButtonEnabled(const std::string& name, bool enabled) {
    // Acts only on a difference, since updateTabs asks every frame and the button needs a call
    // just when its flag has changed.
    if (const auto widget = getUiTable()->getAnimUi(name); widget && widget->enabled != enabled) {
        getUiTable()->setButtonEnabled(name, enabled);
    }
}

void ItemDialog::leave() {
    for (const auto& [tab, list] : lists_) {
        list.table->runAction(actions::fadeOut(StretchSeconds));
    }
    TabDialog::leave();
}

void ItemDialog::refreshList(int tab) {
    if (const List* list = findList(tab)) {
        // Taken before the reload so that the player's scroll position can be put back afterwards.
        const Vec2 offset = list->table->getContentOffset();
        list->delegate->refreshList();
        list->table->reloadData();
        // The lower limit is read after the reload, when the list may be shorter. With an offset
        // of -500 and a new minimum of -300 the list goes to -300, while an offset of -100 stays
        // as it was.
        list->table->setContentOffset({offset.x, std::max(offset.y, list->table->minContainerOffset().y)});
    }
}

void ItemDialog::updateCell(int tab, long index) {
    if (const List* list = findList(tab)) {
        list->table->updateCellAtIndex(index);
    }
}

// Works in two stages, judged anew at each call. If the spot is tab 2 and params[1] is 15, the
// finger points at the button of tab 2 while that button's value is 0, and at the cell of item 15
// once it is not. False means that there was nothing to point at.
bool ItemDialog::showFinger(Finger* finger, const std::vector<int>& params) {
    const int spot = spotOf(params);
    if (spot == CloseSpot) {
        finger->setVisible(isWaiting());
        return pointAtWidget(*finger, CancelButtonName, CloseFingerOffset);
    }
    const auto button = getUiTable()->getAnimUi(getButtonName(spot));
    const Node* buttonNode = button ? button->getNode() : nullptr;
    if (!buttonNode) {
        return false;
    }
    if (button->getValue() != 0) {
        // The item is optional in the parameters. Without it there is no target left once the
        // tab's button has a value.
        return params.size() > 1 && pointAtItem(*finger, spot, params[1]);
    }
    finger->setVisible(isWaiting());
    finger->pointAt(*buttonNode->getParent(), buttonNode->getPosition(), TabFingerOffset);
    finger->setLocalZOrder(TabFingerZOrder);
    return true;
}

bool ItemDialog::pointAtItem(Finger& finger, int tab, int itemId) {
    const List* list = findList(tab);
    // Null when the tab's table has not been built or has no cell at that index; both end in
    // false.
    const Node* cell = list ? list->table->cellAtIndex(list->delegate->getIndexOf(itemId)) : nullptr;
    if (!cell) {
        return false;
    }
    // A cell's position is relative to its parent, so the middle is worked out in that space and
    // the parent is passed along with it.
    const Vec2 middle = cell->getPosition() + list->delegate->cellSizeForTable(list->table).center();
    finger.pointAt(*cell->getParent(), middle, CellFingerOffset);
    finger.setLocalZOrder(CellFingerZOrder);
    return true;
}
