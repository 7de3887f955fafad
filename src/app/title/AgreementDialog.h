#pragma once

#include "foundation/CreateFunc.h"
#include "ui/dialogs/AnimatedDialog.h"

/// Asks a new player to agree to the terms of use and the privacy policy, which its two links open in the browser.
/// It stores nothing: whoever has played once has agreed.
class AgreementDialog : public AnimatedDialog, public rktlib::create_func<AgreementDialog> {
public:
    bool init(CloseCallback onClose);

    /// For the language in force; empty when the settings have none.
    static std::string getAgreementUrl();
    static std::string getPrivacyUrl();

protected:
    bool uiTapped(const std::string& name) override;
};
