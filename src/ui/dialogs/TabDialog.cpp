/*
 * Ties the buttons of a dialog's top layout to tab numbers through one name-to-tab map. A tap goes
 * from button name to tab number and ends in setTab(), which lights the button and lets the
 * delegate fill the window. Badges go the other way, from number to name to node. init() has to
 * store the map and the delegate before either path can work.
 */
#include "ui/dialogs/TabDialog.h"

#include "animation/AnimationSpriteNode.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"
#include "ui/widgets/UiTable.h"

bool TabDialog::init(const TabDialogParameter& parameter, TabDialogDelegate* delegate) {
    if (!ElasticDialog::init(parameter.files, {})) {
        return false;
    }
    buttonNameToTab_ = parameter.buttonNameToTab;
    for (const auto& [name, tab] : buttonNameToTab_) {
        // The lookup behind this call reads buttonNameToTab_, so the map must be stored first.
        setTabNotification(tab, false);
    }
    delegate_ = delegate;
    return true;
}

void TabDialog::setTab(int tab) {
    if (const auto button = getUiTable()->getAnimUi(getButtonName(tab))) {
        button->setValue(1);
    }
    delegate_->setTab(this, tab);
}

void TabDialog::setTabNotification(int tab, bool visible) {
    if (AnimationSpriteNode* button = getTabButtonNode(tab)) {
        AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(button, "notification")->setVisible(visible);
    }
}

std::string TabDialog::getButtonName(int tab) const {
    // When two buttons share a tab, the name that sorts first wins.
    for (const auto& [name, buttonTab] : buttonNameToTab_) {
        if (buttonTab == tab) {
            return name;
        }
    }
    return {};
}

AnimationSpriteNode* TabDialog::getTabButtonNode(int tab) const {
    const std::string name = getButtonName(tab);
    return name.empty() ? nullptr : getTopNode()->getNodeByName<AnimationSpriteNode>(name);
}

bool TabDialog::uiTapped(const std::string& name) {
    const auto found = buttonNameToTab_.find(name);
    if (found == buttonNameToTab_.end()) {
        return DialogBase::uiTapped(name);
    }
    setTab(found->second);
    return true;
}
