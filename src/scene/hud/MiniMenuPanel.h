#pragma once

#include <vector>

#include "foundation/CreateFunc.h"
#include "scene/hud/UiBase.h"

/// The strip in the top-right corner: the points, and the buttons of the assistance, the encyclopedia, the museum and
/// the quests.
class MiniMenuPanel : public UiBase, public rktlib::create_func<MiniMenuPanel> {
public:
    enum class Layout { Portrait, Landscape };

    bool init();
    void update(float dt) override;

    void setLayout(Layout layout);
    void updateNotificationIcon(bool firstLibrary, bool secondLibrary, bool museum, bool quests);

    /// 2: the first encyclopedia button. 3 and 5: the museum. 4: the quests.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

private:
    void widgetDecided(const std::string& name) override;
    void initTvButton();
    void updateTvButton();
    void updateLibraryButton();

    engine::RefPtr<AnimationSpriteNode> tvButton_;
    engine::RefPtr<AnimationSpriteNode> gaugeHandle_;  ///< frames 0 to 100 show the charge
    std::vector<engine::RefPtr<engine::Node>> gaugeParts_;
    engine::RefPtr<AnimationSpriteNode> libraryButton_;
    engine::RefPtr<engine::Node> firstLibraryMark_;
    engine::RefPtr<engine::Node> secondLibraryMark_;
    engine::RefPtr<engine::Node> museumMark_;
    engine::RefPtr<engine::Node> questsMark_;
    Layout arrangement_ = Layout::Portrait;
};
