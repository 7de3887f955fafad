#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"

class AnimationSpriteNode;
class UiTable;

namespace engine {
class Label;
}

/// Brings the layout of the settings' backup row to life: it shows the last backup's id, password and date, and wires
/// the buttons that make a backup and mail it. It draws nothing itself; the row keeps it as a child.
class BackupRowContents final : public engine::Node, public rktlib::create_func<BackupRowContents> {
public:
    static constexpr const char* LayoutFileBase = "gr/anim/system/backup_create";
    static constexpr const char* BackupButtonName = "ui_button_bu_01";
    static constexpr const char* MailButtonName = "ui_button_bu_02";

    /// The layout's widgets are in the table already.
    bool init(AnimationSpriteNode* layout, const std::shared_ptr<UiTable>& table);
    void update(float dt) override;

private:
    void setupButton(const char* name, const std::function<void()>& onTap);
    void openBackupDialog();
    void updateBackupInfo();

    bool needsRefresh_ = true;
    engine::RefPtr<engine::Label> userIdLabel_;
    engine::RefPtr<engine::Label> passwordLabel_;
    engine::RefPtr<engine::Label> dateLabel_;
    std::shared_ptr<UiTable> table_;
};
