/*
 * Makes the choice at touch-down: touched() lights the widget, puts the others out and returns
 * false, on which WidgetListener calls decided() at once to store the value and tell the owner.
 * The group is one vector shared by its members, each held weakly.
 */
#include "ui/widgets/AnimUiRadioButton.h"

#include "animation/AnimationSpriteNode.h"

AnimUiRadioButton::AnimUiRadioButton(std::string partName, const std::shared_ptr<UiTable>& owner,
                                     AnimationSpriteNode* node, std::shared_ptr<Group> group)
    : AnimUiButton(std::move(partName), owner, node), group_(std::move(group)) {}

bool AnimUiRadioButton::touched() {
    playDefaultSe();
    if (!value_) {
        // Lit, and the others off, before the decision goes out.
        setHighlighted(true);
        setAllRadioButtonOffExceptMe();
    } else if (AnimationSpriteNode* node = getNode()) {
        node->setAnimation("on", false);
    }
    return false;
}

void AnimUiRadioButton::decided() {
    AnimUi::decided();
    commit(true);
    setAllRadioButtonOffExceptMe();
    notifyOwner();
}

void AnimUiRadioButton::setAllRadioButtonOffExceptMe() {
    for (const auto& weak : *group_) {
        // Members that have been destroyed stay in the vector as expired pointers and are skipped
        // here.
        if (const auto member = weak.lock(); member && member.get() != this) {
            member->setValue(0);
        }
    }
}
