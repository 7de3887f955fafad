#pragma once

#include "app/settings/SettingComponent.h"
#include "foundation/CreateFunc.h"

/// A row that only tells the player about reminders.
class SettingComponentPushNotification : public SettingComponent,
                                         public rktlib::create_func<SettingComponentPushNotification> {
public:
    bool init(BaseScene::LayoutType layoutType, const std::shared_ptr<UiTable>& table);

private:
    void setupUis(const std::shared_ptr<UiTable>& table) override;
};
