/*
 * Builds a dialog from a list of strings by looking up the first string in a fixed table of
 * creator functions. The creator found there receives the remaining strings and the close
 * callback, and decides for itself what they mean.
 */
#include "ui/messages/DialogFactory.h"

#include <map>

#include "library/ImageViewer.h"
#include "library/encyclopedia/LibraryCompletionEffect.h"
#include "quest/dialogs/RewardPanelNotification.h"
#include "quest/dialogs/WoodUnlockDialog.h"
#include "ui/banners/GetNotification.h"
#include "ui/banners/ItemGetNotification.h"
#include "ui/banners/ItemUnlockNotification.h"
#include "ui/banners/MedalGetNotification.h"
#include "ui/banners/NewFunglingNotification.h"
#include "ui/banners/Storyboard.h"
#include "ui/messages/MessageDialogFactory.h"

namespace {

using Creator = DialogBase* (*)(DialogArgs, DialogBase::CloseCallback);

// Keys are matched exactly, including case. Each creator must have the Creator signature, as the
// table holds plain function pointers.
const std::map<std::string, Creator> Creators = {
    {"Message", MessageDialogFactory::createFromStringArgs},
    {"Get", GetNotification::createFromStringArgs},
    {"Storyboard", Storyboard::createFromStringArgs},
    {"NewFungling", NewFunglingNotification::createFromStringArgs},
    {"MedalGet", MedalGetNotification::createFromStringArgs},

    {"ItemUnlock", ItemUnlockNotification::createFromStringArgs},
    {"ItemGet", ItemGetNotification::createFromStringArgs},

    {"WoodUnlock", WoodUnlockDialog::createFromStringArgs},

    {"LibComp", LibraryCompletionEffect::createFromStringArgs},

    {"ImageView", ImageViewer::createFromStringArgs},

    {"RewardPanel", RewardPanelNotification::createFromStringArgs},
};

}  // namespace

DialogBase* DialogFactory::createDialog(DialogArgs strings, DialogBase::CloseCallback onClose) {
    // Testing for an empty list first keeps front() from being called on it; end() then covers
    // both no strings and an unknown kind.
    const auto creator = strings.empty() ? Creators.end() : Creators.find(strings.front());
    // The kind is cut off here: {"ItemGet", "a", "b"} reaches its creator as {"a", "b"}.
    return creator == Creators.end() ? nullptr : creator->second(strings.subspan(1), std::move(onClose));
}
