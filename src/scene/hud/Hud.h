#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"
#include "scene/plant/PlantLayer.h"

class AnimationSpriteNode;
class BaseScene;
class Finger;
class FoodPanel;
class Garden;
class MainMenu;
class MiniMenuPanel;
class Shovel;
class UiTable;

/// Everything that the growing scene shows over its logs: the three panels, the change-log button, what replaces them
/// while creatures are locked or replanted, and the shovel.
class Hud : public engine::Node, public rktlib::create_func<Hud> {
public:
    /// The numbers end the names of the management panel's radio buttons.
    enum class Management { None = 0, Lock = 1, Replant = 2 };

    static constexpr const char* ChangePlantButtonName = "ui_m_button_08:on_1";
    static constexpr const char* LockRadioName = "radio_fglctrl_1";
    static constexpr const char* ReplantRadioName = "radio_fglctrl_2";

    bool init(Garden* garden);

    /// Scales the parts and puts each in its corner of the scene.
    void layOut(const BaseScene& scene);
    /// What the panels at the top and the bottom leave of `drawable`, in world points, as they show now.
    engine::Rect getRoomBetweenBars(const engine::Rect& drawable) const;
    /// How far the bars of normal play reach into the scene, in world points, as their layouts mark it: whatever the
    /// food, the items in use, the lists or the management show now, so that the garden keeps still.
    PlantLayer::Bars getBars(const BaseScene& scene) const;
    /// Shows the panels of normal play, or the management's in their place. Hides the shovel.
    void showPartsFor(Management management);
    /// Rewrites the panels from the game's state; the scene calls it once a frame.
    void update(float dt) override;

    FoodPanel& getFoodPanel() const { return *foodPanel_; }
    MainMenu& getMainMenu() const { return *mainMenu_; }
    Shovel& getShovel() const { return *shovel_; }

    bool hasExpandedUi() const;
    /// Folds the list of foods and the main menu.
    void closeExpandedUis();
    void cancelTouches();
    /// False while the button is hidden.
    bool pointAtChangePlantButton(Finger* finger);

private:
    AnimationSpriteNode* addLayout(const char* path);
    void showManagementChoice();
    void updateNotificationIcon();
    void updateNotificationOnChangePlantButton();

    engine::RefPtr<Garden> garden_;
    std::shared_ptr<UiTable> uiTable_;  ///< for the parts that are no panels
    engine::RefPtr<Shovel> shovel_;
    engine::RefPtr<MiniMenuPanel> miniMenuPanel_;
    engine::RefPtr<FoodPanel> foodPanel_;
    engine::RefPtr<MainMenu> mainMenu_;
    engine::RefPtr<AnimationSpriteNode> managementInfo_;
    engine::RefPtr<AnimationSpriteNode> changePlantButton_;
    engine::RefPtr<engine::Node> changePlantMark_;
    engine::RefPtr<AnimationSpriteNode> managementPanel_;
    Management management_ = Management::None;
};
