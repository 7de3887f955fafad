#pragma once

#include <span>

#include "foundation/CreateFunc.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "ui/dialogs/ElasticDialog.h"
#include "ui/scene/BaseScene.h"

class ScrollContentsView;
class SettingComponent;

/// The settings: a scrolling list of rows, in two columns on a landscape screen. The rows never save; the growing scene
/// does. Its close button reports 1 when the rotation setting was changed.
class SettingsDialog : public ElasticDialog, public rktlib::create_func<SettingsDialog> {
public:
    static constexpr const char* HelpButtonName = "button_help";
    static constexpr const char* UrlSuffix = "app/help/";

    static std::string getHelpUrl();

    bool init(bool openInstantly, CloseCallback onClosed);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    void leave() override;
    bool uiTapped(const std::string& name) override;

private:
    using Rows = std::vector<SettingComponent*>;

    Rows createComponents();
    void setupContents();
    /// From the left edge of a list that wide.
    float getXPosForColumn(int column, float listWidth) const;
    void placeColumn(std::span<SettingComponent* const> rows, float x);

    BaseScene::LayoutType layoutType_{};
    DeviceRotationManager::DeviceRotationType rotationTypeAtOpening_{};
    std::shared_ptr<UiTable> rowsTable_;  ///< apart from the window's own, which holds its two buttons
    engine::RefPtr<ScrollContentsView> scrollView_;
};
