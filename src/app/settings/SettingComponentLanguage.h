#pragma once

#include "app/settings/DropDownSettingComponent.h"
#include "foundation/CreateFunc.h"

class DialogBase;

/// Chooses the language. A choice builds the growing scene anew, with the settings open again.
class SettingComponentLanguage : public DropDownSettingComponent, public rktlib::create_func<SettingComponentLanguage> {
public:
    static constexpr const char* LangDropDownName = "checkbox_language";
    static constexpr int LangDropDownId = 1;

    /// `dialog` is the window that will hold the row.
    bool init(BaseScene::LayoutType layoutType, const std::shared_ptr<UiTable>& table, DialogBase* dialog);

private:
    void setupUis(const std::shared_ptr<UiTable>& table) override;
    void valueChosen(int value) override;

    std::shared_ptr<UiTable> table_;
    DialogBase* dialog_ = nullptr;
};
