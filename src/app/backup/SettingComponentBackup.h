#pragma once

#include "app/settings/SettingComponent.h"
#include "foundation/CreateFunc.h"

namespace engine {
class Label;
}

/// The settings' row that shows the last backup's id, password and date, makes a new backup, and mails the last.
class SettingComponentBackup final : public SettingComponent, public rktlib::create_func<SettingComponentBackup> {
public:
    static constexpr const char* BackupButtonName = "ui_button_bu_01";
    static constexpr const char* MailButtonName = "ui_button_bu_02";

    bool init(BaseScene::LayoutType layoutType, const std::shared_ptr<UiTable>& table);
    void update(float dt) override;

private:
    void setupUis(const std::shared_ptr<UiTable>& table) override;
    void openBackupDialog();
    void updateBackupInfo();

    bool needsRefresh_ = true;
    engine::RefPtr<engine::Label> userIdLabel_;
    engine::RefPtr<engine::Label> passwordLabel_;
    engine::RefPtr<engine::Label> dateLabel_;
    std::shared_ptr<UiTable> table_;
};
