#pragma once

#include <array>

#include "foundation/CreateFunc.h"
#include "scene/hud/UiBase.h"

class ConsumableItemIcon;
class PlantLogic;

/// The panel in the bottom-right corner: the food with its gauge, the list of foods, the items in use and the item
/// button. It shows one log's state and changes none: the scene acts on its events.
class FoodPanel : public UiBase, public rktlib::create_func<FoodPanel> {
public:
    /// The custom event; it carries the food's index as an int, or CurrentFood.
    static constexpr const char* UseFoodEventName = "use_food";
    static constexpr int CurrentFood = -1;

    bool init(const std::shared_ptr<PlantLogic>& log);
    void update(float dt) override;

    void closeFoodTimeList();
    bool isFoodTimeListOpened() const;
    /// Marks the log's food in the list.
    void updateRadioButton();

    /// 0: the food button. 6: the item button.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

private:
    void widgetDecided(const std::string& name) override;
    void useFood(int index);
    void changeFaces(int index);
    void setFoodValue(float remainingShare);
    void updateIcons(const PlantLogic& log);

    static constexpr std::size_t ItemIconCount = 3;  ///< the layout's null_item_1 to null_item_3

    std::weak_ptr<PlantLogic> log_;
    engine::RefPtr<AnimationSpriteNode> foodButton_;
    engine::RefPtr<AnimationSpriteNode> timeButton_;
    engine::RefPtr<AnimationSpriteNode> gauge_;
    engine::RefPtr<engine::Node> itemMark_;
    std::array<engine::RefPtr<ConsumableItemIcon>, ItemIconCount> icons_;
};
