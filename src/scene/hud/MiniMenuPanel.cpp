/*
 * Sends the UI event that belongs to a tapped button of the strip and, on each update, brings the
 * buttons in line with the inventory's flags and the state of the assistance. init() collects the
 * nodes that the later calls write to, so it must come first. The notification marks are not part
 * of update(); they change only through updateNotificationIcon(). The arrangement set by
 * setLayout() also decides which book the first encyclopedia button may show.
 */
#include "scene/hud/MiniMenuPanel.h"

#include <map>

#include "animation/AnimationSpriteNode.h"
#include "rules/inventory/Inventory.h"
#include "scene/hud/FpPanel.h"
#include "ui/dialogs/Finger.h"
#include "ui/widgets/UiTable.h"

namespace {

constexpr const char* PanelAnimPath = "gr/anim/common/ui_fp_panel.bin";
constexpr const char* TvButtonName = "ui_s_button_01";
constexpr const char* ZukanButtonName1 = "ui_s_button_02";
constexpr const char* ZukanButtonName2 = "ui_s_button_05";
constexpr const char* MuseumButtonName = "ui_s_button_03";
constexpr const char* RewardPanelButtonName = "ui_s_button_04";
constexpr const char* GaugeHandleName = "gauge_handle";

// The cells work in pairs: showCellAs() maps the first of a pair to the second, or drops the
// mapping so that the first shows again.
constexpr std::uint32_t TvReadyCell = 0xb1f1ad9c;
constexpr std::uint32_t TvWaitingCell = 0xb1f1ad9f;
constexpr std::uint32_t OriginalBookCell = 0xb1f1ad9e;
constexpr std::uint32_t SeasonalBookCell = 0xb1f1ad9a;

// Turns the charge into a frame of the handle: a value of 0.25 gives frame 25.
constexpr float GaugeFrames = 100;
/// Below a button, pointing up at it.
constexpr engine::Vec2 FingerOffset{0, -26};

void showCellAs(AnimationSpriteNode& button, std::uint32_t cell, std::uint32_t other, bool showsOther) {
    if (showsOther) {
        button.remapCell(cell, other);
    } else {
        // This drops every mapping of the button, not just the one for `cell`, so a button can
        // carry only one such swap.
        button.cancelAllRemapCells();
    }
}

}  // namespace

bool MiniMenuPanel::init() {
    if (!UiBase::init(PanelAnimPath, "FpPanel")) {
        return false;
    }
    // FpPanel is given the layout that UiBase::init() has loaded, so it cannot be created any
    // earlier.
    addChild(FpPanel::create(layout_.get()));
    initTvButton();
    libraryButton_ = widgetNode(ZukanButtonName1);
    firstLibraryMark_ = findMark(libraryButton_);
    secondLibraryMark_ = findMark(widgetNode(ZukanButtonName2));
    museumMark_ = findMark(widgetNode(MuseumButtonName));
    questsMark_ = findMark(widgetNode(RewardPanelButtonName));
    // arrangement_ already starts as Portrait; the call is needed to pick the matching animation.
    setLayout(Layout::Portrait);
    return true;
}

void MiniMenuPanel::initTvButton() {
    tvButton_ = widgetNode(TvButtonName);
    gaugeHandle_ = tvButton_->part<AnimationSpriteNode>(GaugeHandleName);
    for (const char* name : {"tv_gauge_back", GaugeHandleName, "tv_gauge_front"}) {
        // Takes the visibility of the gauge's parts out of the animation's hands, so that what
        // updateTvButton() sets stays in force.
        tvButton_->disableUpdating(name, AnimationSpriteNode::DirtyFlag::Visible);
        gaugeParts_.emplace_back(tvButton_->part(name));
    }
}

void MiniMenuPanel::widgetDecided(const std::string& name) {
    using enum UiEvent::EventType;
    static constexpr CommandButton Buttons[] = {
        {TvButtonName, UseAssistance},
        {ZukanButtonName1, OpenLibraryOfFirstLogShown},
        {ZukanButtonName2, OpenLibraryOfSeasonalLog},
        {MuseumButtonName, OpenMuseum},
        {RewardPanelButtonName, OpenQuests},
    };
    sendCommandOf(name, Buttons);
}

// The animation is chosen at once, but the book on the first encyclopedia button follows only with
// the next update().
void MiniMenuPanel::setLayout(Layout layout) {
    arrangement_ = layout;
    layout_->setAnimation(layout == Layout::Landscape ? "landscape" : "portrait");
}

void MiniMenuPanel::update(float) {
    updateTvButton();
    updateLibraryButton();
    enableByFlag(MuseumButtonName, SystemFlag::MuseumButtonEnabled);
    enableByFlag(RewardPanelButtonName, SystemFlag::QuestButtonEnabled);
}

// Ready shows the ready cell without the gauge, Charging the waiting cell with the gauge, and any
// other status the waiting cell alone.
void MiniMenuPanel::updateTvButton() {
    using enum JiiOtasukeState::Status;
    JiiOtasukeState& assistance = Inventory::getInstance().getJiiOtasukeState();
    const bool isUnlocked = Inventory::getInstance().getSystemFlag(SystemFlag::OtasukeButtonEnabled);
    // While locked it looks used up, and keeps its colours.
    const auto status = isUnlocked ? assistance.getOtasukeStatus() : UsedUp;

    // The field is set directly because enableByFlag() would also turn the locked button grey.
    if (const auto widget = uiTable_->getAnimUi(TvButtonName)) {
        widget->enabled = isUnlocked;
    }
    showCellAs(*tvButton_, TvReadyCell, TvWaitingCell, status != Ready);
    for (engine::Node* part : gaugeParts_) {
        part->setVisible(status == Charging);
    }
    if (status == Charging) {
        gaugeHandle_->setFrame(assistance.getOtasukeValue() * GaugeFrames);
    }
    // This comes last, so the frame is drawn from the status read above, and a reset shows from
    // the next update on.
    if (isUnlocked) {
        assistance.tryToResetCount();
    }
}

void MiniMenuPanel::updateLibraryButton() {
    enableByFlag(ZukanButtonName1, SystemFlag::LibraryButtonEnabled);
    enableByFlag(ZukanButtonName2, SystemFlag::LibraryButtonEnabled);
    // In portrait the button changes to the seasonal book once SeasonsLogShown is set. In
    // landscape it keeps the original book whatever the flag says.
    showCellAs(*libraryButton_, OriginalBookCell, SeasonalBookCell,
               arrangement_ == Layout::Portrait && Inventory::getInstance().getSystemFlag(SystemFlag::SeasonsLogShown));
}

// All four marks are written on every call, so the caller has to pass the complete state: a false
// hides a mark that was shown before.
void MiniMenuPanel::updateNotificationIcon(bool firstLibrary, bool secondLibrary, bool museum, bool quests) {
    firstLibraryMark_->setVisible(firstLibrary);
    secondLibraryMark_->setVisible(secondLibrary);
    museumMark_->setVisible(museum);
    questsMark_->setVisible(quests);
}

// A number without an entry, such as 0 or 1, returns false and leaves the finger alone. The second
// encyclopedia button has no entry, so the finger cannot be sent to it from here.
bool MiniMenuPanel::showFinger(Finger* finger, const std::vector<int>& params) {
    static const std::map<int, const char*> Spots = {
        {2, ZukanButtonName1}, {3, MuseumButtonName}, {4, RewardPanelButtonName}, {5, MuseumButtonName}};
    const auto spot = Spots.find(spotOf(params));
    if (spot == Spots.end()) {
        return false;
    }
    return pointFingerAt(*finger, spot->second, {}, FingerOffset);
}
