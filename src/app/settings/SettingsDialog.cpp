/*
 * Builds the settings window around a scrolling list of rows and drives it while it is open.
 * `init` reads the layout type once, and that choice settles the window's art, the order of the
 * rows and the number of columns. The rows share `rowsTable_`, so a cancel event from the scroll
 * view can let go of their widgets along with the window's own. `onEnter` and `onExit` hold the
 * game paused in between, while `update` refits the list to the window frame by frame.
 */
#include "app/settings/SettingsDialog.h"

#include "animation/AnimationSpriteNode.h"
#include "app/backup/SettingComponentBackup.h"
#include "app/settings/SettingComponentDeviceRotation.h"
#include "app/settings/SettingComponentLanguage.h"
#include "app/settings/SettingComponentPushNotification.h"
#include "app/settings/SettingComponentSound.h"
#include "engine/actions/Action.h"
#include "foundation/text/LocalizeManager.h"
#include "platform/Settings.h"
#include "rules/inventory/Inventory.h"
#include "ui/PauseManager.h"
#include "ui/views/ScrollContentsView.h"
#include "ui/web/WebDialog.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

// Negative, so rows added later lie deeper: -100, -200, -300 and so on down a column.
constexpr int RowZOrderStep = -100;

ElasticDialog::Files getFiles(BaseScene::LayoutType layoutType) {
    const auto file = [&](const std::string& name) {
        return SettingComponent::createAnimPath("gr/anim/system/" + name, layoutType);
    };
    return {file("window_set_top"), file("window_set_center"), file("window_bottom"), file("window_set_back")};
}

// An empty span gives 0, as the second column does when there is one column.
float heightOf(std::span<SettingComponent* const> rows) {
    float height = 0;
    for (const SettingComponent* row : rows) {
        height += row->getHeight();
    }
    return height;
}

DeviceRotationManager::DeviceRotationType getRotationType() {
    return DeviceRotationManager::getInstance().getDeviceRotationType();
}

}  // namespace

// Japanese has no folder of its own: it gives `pagesUrl` + "app/help/", while the code "en" gives
// `pagesUrl` + "en/app/help/". No slash is put after `pagesUrl`, so the setting must bring its
// own.
std::string SettingsDialog::getHelpUrl() {
    const std::string& code = LocalizeManager::getInstance().getLangCode();
    const bool isJapanese = code == LocalizeManager::getLangCodeFromLangType(LocalizeManager::LangType::Japanese);
    return platform::settings().pagesUrl + (isJapanese ? "" : code + "/") + UrlSuffix;
}

bool SettingsDialog::init(bool openInstantly, CloseCallback onClosed) {
    layoutType_ = BaseScene::getLayoutType();
    if (!ElasticDialog::init(getFiles(layoutType_), std::move(onClosed), openInstantly)) {
        return false;
    }
    // Noted before the rows exist, so that a change made through them shows up on closing.
    rotationTypeAtOpening_ = getRotationType();
    // Must come before `setupContents`, which hands the table to the rows.
    rowsTable_ = UiTable::create();
    setupContents();
    addCustomListener(ScrollContentsView::CancelledAllEventName, [this](Event&) {
        getUiTable()->cancelAll();
        rowsTable_->cancelAll();
    });
    return true;
}

// Rotation and backup are left out until the tutorial is finished, which gives three rows instead
// of five.
SettingsDialog::Rows SettingsDialog::createComponents() {
    const bool offersAll = Inventory::getInstance().getSystemFlag(SystemFlag::TutorialFinished);
    SettingComponent* language = SettingComponentLanguage::create(layoutType_, rowsTable_, this);
    SettingComponent* rotation = offersAll ? SettingComponentDeviceRotation::create(layoutType_, rowsTable_) : nullptr;
    SettingComponent* sound = SettingComponentSound::create(layoutType_, rowsTable_);
    SettingComponent* backup = offersAll ? SettingComponentBackup::create(layoutType_, rowsTable_) : nullptr;
    SettingComponent* notice = SettingComponentPushNotification::create(layoutType_, rowsTable_);

    // The landscape order is made for being cut in half: language and sound go left, the other
    // three right.
    Rows rows = layoutType_ == BaseScene::LayoutType::Landscape ? Rows{language, sound, rotation, backup, notice}
                                                                : Rows{language, rotation, sound, backup, notice};
    // Drops the places of rows not offered, so the code that measures and places rows needs no
    // null check.
    std::erase(rows, nullptr);
    return rows;
}

void SettingsDialog::setupContents() {
    const Rows rows = createComponents();
    const bool hasTwoColumns = layoutType_ == BaseScene::LayoutType::Landscape;
    // The division rounds down, so an odd row goes to the second column: five rows split into 2
    // and 3, three into 1 and 2.
    const auto first = std::span(rows).first(hasTwoColumns ? rows.size() / 2 : rows.size());
    const auto second = std::span(rows).subspan(first.size());
    const float width = getContentsRect().width;

    scrollView_ = ScrollContentsView::create();
    // The taller column sets the height. It must be set before the rows are placed, since
    // `placeColumn` starts from it.
    scrollView_->setContentSize({width, std::max(heightOf(first), heightOf(second))});
    scrollView_->getContainer()->setLocalZOrder(ListZOrder);
    getContentsNode()->addChild(scrollView_, ListZOrder);
    if (hasTwoColumns) {
        placeColumn(first, getXPosForColumn(0, width));
        placeColumn(second, getXPosForColumn(1, width));
    } else {
        placeColumn(first, width / 2);
    }
}

// Gives a column's middle, half the distance between its two markers in from its left side. With a
// list 800 wide and the second column's markers at 10 and 390, that is 10 + 400 + 190 = 600. The
// first column starts at the list's edge, so markers at -390 and -10 give 190.
float SettingsDialog::getXPosForColumn(int column, float listWidth) const {
    const float left = getBottomNode()
                           ->part(column == 0 ? "null_contents_bottom_left" : "null_contents_bottom_left_02")
                           ->getPositionX();
    const float right =
        getTopNode()->part(column == 0 ? "null_contents_top_right_01" : "null_contents_top_right")->getPositionX();
    // The markers count from the window's middle.
    return (column == 0 ? 0 : left + listWidth / 2) + (right - left) / 2;
}

void SettingsDialog::placeColumn(std::span<SettingComponent* const> rows, float x) {
    // Stacks from the top down: in a list 500 high, rows of 120 and 80 stand at 500 and 380. A
    // shorter column leaves its gap at the bottom.
    float y = scrollView_->getContentSize().height;
    int zOrder = 0;
    for (SettingComponent* row : rows) {
        row->setPosition(x, y);
        row->setCascadeOpacityEnabled(true);
        // Each behind the one above it, whose open list must cover it.
        scrollView_->getContainer()->addChild(row, zOrder += RowZOrderStep);
        y -= row->getHeight();
    }
}

void SettingsDialog::onEnter() {
    DialogBase::onEnter();
    PauseManager::getInstance().forcePause();
}

void SettingsDialog::onExit() {
    DialogBase::onExit();
    PauseManager::getInstance().forceResume();
}

void SettingsDialog::update(float dt) {
    // Read before the base class updates, so the frame in which the opening ends still resets the
    // offset below.
    const bool isOpening = getState() < State::Waiting;
    ElasticDialog::update(dt);
    fitView(*scrollView_, getContentsRect());
    if (isOpening) {
        // The view is refitted while the window opens, so the offset is put back each time.
        // Afterwards it is left to the player's scrolling.
        scrollView_->setContentOffset(scrollView_->minContainerOffset());
    }
    updateScrollArrows(*scrollView_);
}

void SettingsDialog::leave() {
    ElasticDialog::leave();
    scrollView_->runAction(actions::fadeOut(StretchSeconds));
}

bool SettingsDialog::uiTapped(const std::string& name) {
    if (name == CancelButtonName) {
        // Compares the types at opening and closing, so a rotation changed and then set back gives
        // `ResultCancel`.
        closeDialog(getRotationType() != rotationTypeAtOpening_ ? ResultOk : ResultCancel);
    } else if (name == HelpButtonName) {
        WebDialog::show(getHelpUrl(), false);
    } else {
        return DialogBase::uiTapped(name);
    }
    return true;
}
