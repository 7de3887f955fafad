#pragma once

#include <map>

#include "ui/dialogs/ElasticDialog.h"

class TabDialog;

/// A tab dialog's layouts, and which of its buttons picks which tab.
struct TabDialogParameter {
    ElasticDialog::Files files;
    /// Nested parts of the top layout, usually radio buttons.
    std::map<std::string, int> buttonNameToTab;
};

/// Fills a TabDialog for the tab that the player picked.
class TabDialogDelegate {
public:
    virtual void setTab(TabDialog* dialog, int tab) = 0;

protected:
    ~TabDialogDelegate() = default;
};

/// An elastic window with a row of tabs in its top, each with a badge. A delegate fills the window for the chosen tab.
class TabDialog : public ElasticDialog {
public:
    /// The delegate is not owned. No tab is chosen until the owner calls setTab().
    bool init(const TabDialogParameter& parameter, TabDialogDelegate* delegate);

    /// Turns the tab's button on, though not the others off, and tells the delegate.
    void setTab(int tab);
    void setTabNotification(int tab, bool visible);
    /// Empty for a tab without a button.
    std::string getButtonName(int tab) const;
    AnimationSpriteNode* getTabButtonNode(int tab) const;

protected:
    bool uiTapped(const std::string& name) override;

private:
    std::map<std::string, int> buttonNameToTab_;
    TabDialogDelegate* delegate_ = nullptr;
};
