#pragma once

#include <optional>
#include <vector>

#include "ui/widgets/AnimUiButton.h"

/// One of a group of widgets of which at most one is on. It is decided the moment it is touched.
class AnimUiRadioButton : public AnimUiButton {
public:
    using Group = std::vector<std::weak_ptr<AnimUiRadioButton>>;

    AnimUiRadioButton(std::string partName, const std::shared_ptr<UiTable>& owner, AnimationSpriteNode* node,
                      std::shared_ptr<Group> group);

    bool touched() override;
    void entered() override;
    void left() override;
    void decided() override;
    void cancelled() override;

    int getValue() const override { return value_; }
    void setValue(int value) override { commit(value != 0); }

    void setAllRadioButtonOffExceptMe();

private:
    void rememberSelection();
    void restoreSelection();

    static constexpr int NoMember = -1;

    std::shared_ptr<Group> group_;
    /// While a touch is under way, the member that was on when it began; a finished touch leaves nothing to restore.
    std::optional<int> selectedIndex_;
};
