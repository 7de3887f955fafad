#pragma once

#include <map>

#include "app/settings/SettingComponent.h"

class AnimUi;
class DropDownList;

namespace engine {
class Label;
}

/// A row that shows one of a few values in a check box, which opens the list of them all. The list is made once and
/// pinned to a part that only the box's "on" look shows; it opens over the window, whose list would clip it.
class DropDownSettingComponent : public SettingComponent {
protected:
    /// The key of each value's name in the string table, in the order of the list.
    using Choices = std::map<int, const char*>;

    void setupDropDown(UiTable& table, const char* checkBoxName, int listId, Choices choices, int current);
    /// Also for the value that was chosen already.
    virtual void valueChosen(int value) = 0;

private:
    void createList(AnimationSpriteNode& checkBox, int listId, int current);
    void listenToList(int listId);
    void showName(int value);

    Choices choices_;
    std::shared_ptr<AnimUi> checkBox_;
    engine::RefPtr<DropDownList> list_;
    engine::RefPtr<engine::Label> nameLabel_;
};
