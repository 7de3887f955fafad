#pragma once

#include "foundation/CreateFunc.h"
#include "ui/dialogs/AnimatedDialog.h"

/// The player's card: a nickname, a favourite Fungling and three counts. It can be shared as a picture, and it keeps
/// the picture that finding every kind has earned.
class LicenseCard : public AnimatedDialog, public rktlib::create_func<LicenseCard> {
public:
    bool init();

private:
    bool uiTapped(const std::string& name) override;

    void openNicknameDialog();
    void openDaizukanDialog();
    void takeScreenshot() const;
};
