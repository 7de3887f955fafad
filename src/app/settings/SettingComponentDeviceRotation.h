#pragma once

#include "app/settings/DropDownSettingComponent.h"
#include "foundation/CreateFunc.h"

/// Chooses how the screen turns. Dialogs block rotation, so the choice shows once the settings have closed.
class SettingComponentDeviceRotation : public DropDownSettingComponent,
                                       public rktlib::create_func<SettingComponentDeviceRotation> {
public:
    static constexpr const char* DropDownName = "checkbox_rotate";
    static constexpr int DropDownId = 2;

    bool init(BaseScene::LayoutType layoutType, const std::shared_ptr<UiTable>& table);

private:
    void setupUis(const std::shared_ptr<UiTable>& table) override;
    void valueChosen(int value) override;
};
