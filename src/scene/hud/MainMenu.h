#pragma once

#include "foundation/CreateFunc.h"
#include "scene/hud/UiBase.h"

/// The fold-out menu in the bottom-left corner. Any decided widget folds it.
class MainMenu : public UiBase, public rktlib::create_func<MainMenu> {
public:
    bool init();

    void closeMenu();
    bool isOpened() const;
    /// Updates the marks and the locked buttons. Only the logs on screen count for the equipment's mark.
    void refresh(std::span<const int> shownPlants);

    /// 0: the folded menu. 1: the equipment button of the open one.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

private:
    void widgetDecided(const std::string& name) override;
    void updateNotifications(std::span<const int> shownPlants);

    engine::RefPtr<engine::Node> menuMark_;
    engine::RefPtr<engine::Node> equipmentMark_;
    engine::RefPtr<engine::Node> libraryMark_;
};
