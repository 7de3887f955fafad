#include "ui/widgets/AnimUiCheckbox.h"

bool AnimUiCheckbox::touched() {
    entered();
    return checkMode != CheckMode::OnTouch;
}

void AnimUiCheckbox::entered() {
    if (checkMode == CheckMode::OnTouch) {
        setHighlighted(!value_);
        playDefaultSe();
    }
}

void AnimUiCheckbox::left() {
    if (checkMode == CheckMode::OnTouch) {
        setHighlighted(value_);
    }
}

void AnimUiCheckbox::decided() {
    AnimUi::decided();
    if (checkMode == CheckMode::OnTouch) {
        commit(highlighted_);
        notifyOwner();
    } else if (checkMode == CheckMode::OnRelease) {
        commit(!value_);
    }
}

void AnimUiCheckbox::cancelled() {
    if (highlighted_ != value_) {
        left();
    }
}

void AnimUiCheckbox::setValue(int value) {
    if ((value != 0) != value_) {
        commit(value != 0);
    }
}
