/*
 * Ties a check box to a drop-down list and a label that names the current value. The list reports
 * through a custom event; the listener switches the box off and, if something was selected, passes
 * the value to valueChosen() and then updates the label. choices_ is stored first, because both
 * the list and the label are filled from it.
 */
#include "app/settings/DropDownSettingComponent.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/StringTableData.h"
#include "ui/views/DropDownList.h"
#include "ui/widgets/AnimUiCheckbox.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr const char* FramePicture = "gr/img/misc/dropdown.webp";
constexpr const char* CellLayout = "gr/anim/system/language_cell.bin";
constexpr Rect FrameCenter{24, 24, 16, 16};
constexpr float FontSize = 34;

}  // namespace

void DropDownSettingComponent::setupDropDown(UiTable& table, const char* checkBoxName, int listId, Choices choices,
                                             int current) {
    choices_ = std::move(choices);
    auto* box = layout_->part<AnimationSpriteNode>(checkBoxName);
    createList(*box, listId, current);
    // The listener is added only along with checkBox_, so it can use that pointer without a check.
    if (const auto widget = std::dynamic_pointer_cast<AnimUiCheckbox>(table.getAnimUi(checkBoxName))) {
        widget->checkMode = AnimUiCheckbox::CheckMode::OnRelease;
        checkBox_ = widget;
        listenToList(listId);
    }
    nameLabel_ = LabelUtils::addLabelToTextBox(box, "null_textbox", "", FontSize, Color3::White, TextHAlignment::Center,
                                               TextVAlignment::Center);
    showName(current);
}

void DropDownSettingComponent::createList(AnimationSpriteNode& checkBox, int listId, int current) {
    std::vector<DropDownList::DropDownListEntry> entries;
    // The map runs in ascending order of its values, and that is the order of the entries: 0, 1,
    // 2, however they were written down.
    for (const auto& [value, key] : choices_) {
        entries.push_back({StringTableData::getString(key), value});
    }
    Node* left = checkBox.part("null_cond_dd_l");
    // The two marks set the width: at x = 20 and x = 220 they make a list 200 wide.
    const float width = checkBox.part("null_cond_dd_r")->getPositionX() - left->getPositionX();
    list_ = DropDownList::create(listId, FramePicture, CellLayout, FrameCenter, width, std::move(entries), current);
    if (list_) {
        list_->setAnchorPoint({0, 1});
        list_->pinTo(*left);
    }
}

void DropDownSettingComponent::listenToList(int listId) {
    addCustomListener(DropDownList::EventName, [this, listId](Event& event) {
        // All lists report under the same event name, so the id tells this row's list from the
        // others.
        const auto& report = *event.getUserData<DropDownList::Report>();
        // The lists of a window that is being built to follow this one report their first selection too.
        if (report.id != listId || checkBox_->getValue() == 0) {
            return;
        }
        // Done for every report of this row's open list, so the box also goes off when the list
        // reports something other than a selection.
        checkBox_->setValue(0);
        if (report.type == DropDownList::DropDownListEventType::SelectionSet) {
            event.stopPropagation();
            const int value = list_->getSelectedEntry()->value;
            // The row must survive this call, since the label is updated after it.
            valueChosen(value);
            showName(value);
        }
    });
}

// A value that is not among the choices leaves the label as it was.
void DropDownSettingComponent::showName(int value) {
    if (const auto choice = choices_.find(value); choice != choices_.end() && nameLabel_) {
        nameLabel_->setString(StringTableData::getString(choice->second));
    }
}
