#include "ui/widgets/AnimUiRadioButton.h"

#include "animation/AnimationSpriteNode.h"

AnimUiRadioButton::AnimUiRadioButton(std::string partName, const std::shared_ptr<UiTable>& owner,
                                     AnimationSpriteNode* node, std::shared_ptr<Group> group)
    : AnimUiButton(std::move(partName), owner, node), group_(std::move(group)) {}

bool AnimUiRadioButton::touched() {
    if (!value_) {
        rememberSelection();
        entered();
        return false;
    }
    playDefaultSe();
    if (AnimationSpriteNode* node = getNode()) {
        node->setAnimation("on", false);
    }
    return false;
}

void AnimUiRadioButton::entered() {
    playDefaultSe();
    setHighlighted(true);
    setAllRadioButtonOffExceptMe();
}

void AnimUiRadioButton::left() {
    setHighlighted(false);
    restoreSelection();
}

void AnimUiRadioButton::decided() {
    AnimUi::decided();
    selectedIndex_.reset();
    commit(true);
    setAllRadioButtonOffExceptMe();
    notifyOwner();
}

void AnimUiRadioButton::cancelled() {
    restoreSelection();
    selectedIndex_.reset();
}

void AnimUiRadioButton::setAllRadioButtonOffExceptMe() {
    for (const auto& weak : *group_) {
        if (const auto member = weak.lock(); member && member.get() != this) {
            member->setValue(0);
        }
    }
}

void AnimUiRadioButton::rememberSelection() {
    selectedIndex_ = NoMember;
    for (int i = 0; i < std::ssize(*group_); ++i) {
        if (const auto member = (*group_)[i].lock(); member && member->getValue() != 0) {
            selectedIndex_ = i;
            return;
        }
    }
}

void AnimUiRadioButton::restoreSelection() {
    if (!selectedIndex_) {
        return;
    }
    for (int i = 0; i < std::ssize(*group_); ++i) {
        if (const auto member = (*group_)[i].lock()) {
            member->setValue(i == *selectedIndex_);
        }
    }
}
