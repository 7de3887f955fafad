/*
 * Announces a newly found kind and can lead to its page in the encyclopedia. The base class checks
 * the kind and keeps both ids, which the button's handler uses later to choose the page.
 */
#include "ui/banners/NewFunglingNotification.h"

#include "library/encyclopedia/LibraryDetailListView.h"
#include "rules/inventory/Inventory.h"
#include "ui/dialogs/DialogUtils.h"

namespace {

constexpr const char* LayoutPath = "gr/anim/window/fungling_discovery_message.bin";
constexpr float StaySeconds = 2;

}  // namespace

DialogBase* NewFunglingNotification::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    const auto woodId = numberAt<std::uint32_t>(args, 0);
    const auto funglingId = numberAt<std::uint32_t>(args, 1);
    // Both numbers must parse; whether the kind exists is left to init().
    return woodId && funglingId ? create(*woodId, *funglingId, std::move(onClose)) : nullptr;
}

bool NewFunglingNotification::init(std::uint32_t woodId, std::uint32_t funglingId, CloseCallback onClose) {
    if (!FunglingNotification::init(LayoutPath, woodId, funglingId, std::move(onClose), StaySeconds)) {
        return false;
    }
    // Until the tutorial is finished the button is hidden, so the encyclopedia cannot be opened
    // from here.
    offerOkButton(Inventory::getInstance().getSystemFlag(SystemFlag::TutorialFinished));
    return true;
}

bool NewFunglingNotification::uiTapped(const std::string& name) {
    if (name != OkButtonName) {
        return DialogBase::uiTapped(name);
    }
    DialogUtils::showAsModal(LibraryDetailListView::createAppropriateDialogByFunglingId(woodId_, funglingId_, {}));
    // The page opens as a dialog of its own, so the banner need not stay beneath it.
    closeDialog(ResultCancel);
    return true;
}
