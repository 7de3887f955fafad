#pragma once

#include <vector>

#include "ui/widgets/AnimUiButton.h"

/// One of a group of widgets of which at most one is on. It is decided the moment it is touched, so no touch of it is
/// ever under way.
class AnimUiRadioButton : public AnimUiButton {
public:
    using Group = std::vector<std::weak_ptr<AnimUiRadioButton>>;

    AnimUiRadioButton(std::string partName, const std::shared_ptr<UiTable>& owner, AnimationSpriteNode* node,
                      std::shared_ptr<Group> group);

    bool touched() override;
    void decided() override;
    /// A cancel finds no touch of its own to undo, so the choice made at touch-down keeps its look.
    void cancelled() override {}

    int getValue() const override { return value_; }
    void setValue(int value) override { commit(value != 0); }

    void setAllRadioButtonOffExceptMe();

private:
    std::shared_ptr<Group> group_;
};
