/*
 * Shows the agreement text in an animated window and sends its two links to the browser. Tapping a
 * link leaves the dialog open, and other buttons go on to `AnimatedDialog`.
 */
#include "app/title/AgreementDialog.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/LocalizeManager.h"
#include "foundation/text/StringTableData.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr const char* WindowPath = "gr/anim/title/start_window.bin";
constexpr const char* TermsButtonName = "button_link_01";
constexpr const char* PrivacyButtonName = "button_link_02";
constexpr float FontSize = 28;

// Does not fall back to another language: a code missing from the map gives an empty string.
std::string inCurrentLanguage(const platform::Settings::UrlByLanguage& urls) {
    const auto found = urls.find(LocalizeManager::getInstance().getLangCode());
    return found == urls.end() ? "" : found->second;
}

}  // namespace

bool AgreementDialog::init(CloseCallback onClose) {
    // The window is created only once the base class is ready, and a failure of either step fails
    // the whole `init`.
    if (!DialogBase::init(std::move(onClose), Background::Dimmed) ||
        !setWindow(AnimationSpriteNode::create(WindowPath))) {
        return false;
    }
    relayoutEveryFrame_ = true;
    LabelUtils::addLabelToTextBox(window_, "null_textbox", StringTableData::getString("AGREEMENT"), FontSize,
                                  Color3::Black, TextHAlignment::Center, TextVAlignment::Center);
    getUiTable()->registerUi(window_, true);
    return true;
}

std::string AgreementDialog::getAgreementUrl() {
    return inCurrentLanguage(platform::settings().termsUrl);
}

std::string AgreementDialog::getPrivacyUrl() {
    return inCurrentLanguage(platform::settings().privacyUrl);
}

bool AgreementDialog::uiTapped(const std::string& name) {
    if (name != TermsButtonName && name != PrivacyButtonName) {
        return AnimatedDialog::uiTapped(name);
    }
    // With no URL nothing opens, but the tap still counts as handled.
    if (const std::string url = name == TermsButtonName ? getAgreementUrl() : getPrivacyUrl(); !url.empty()) {
        platform::browser().openUrl(url);
    }
    return true;
}
