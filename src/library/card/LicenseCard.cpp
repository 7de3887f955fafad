/*
 * Fills a card layout from the inventory, the reward panels and the saved settings, and opens the
 * dialogs that its buttons stand for. One function builds the card both for the window and for the
 * shared picture, so the two show the same data. The nickname and favourite dialogs do not hand
 * their choice back. When they close, the card reads the settings again and rewrites just the part
 * concerned.
 */
#include "library/card/LicenseCard.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "foundation/bridge/ShareUtils.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/settings/PreferencesManager.h"
#include "foundation/text/StringTableData.h"
#include "library/ImageViewer.h"
#include "library/card/NicknameDialog.h"
#include "library/encyclopedia/DaiZukan.h"
#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/UiTable.h"

using namespace engine;
using namespace LibraryCommon;

namespace {

constexpr const char* DialogAnimPath = "gr/anim/license/license_card.bin";

constexpr const char* CloseButtonName = "ui_button_cancel";
constexpr const char* FavoriteButtonName = "ui_button_fungling";
constexpr const char* NicknameButtonName = "ui_button_name";
constexpr const char* ShareButtonName = "ui_button_share";
constexpr const char* KiwamiButtonName = "ui_button_kiwami";

constexpr float CountFontSize = 28;
constexpr float NicknameFontSize = 32;
constexpr Color3 PlaceholderColor{166, 166, 166};
// Caps what is displayed: 1,000,000,000 is written as 999999999.
constexpr std::int32_t MaxCount = 999'999'999;

const LicenseCardSettings& settings() {
    return PreferencesManager::getInstance().getLicenseCardSettings();
}

void setCount(AnimationSpriteNode* card, const char* partName, std::uint32_t count) {
    const std::int32_t shown = std::clamp(static_cast<std::int32_t>(count), 0, MaxCount);
    writeText(card, partName, std::to_string(shown), {CountFontSize, Color3::Black});
}

void setNickname(AnimationSpriteNode* card) {
    const std::string& nickname = settings().getNickname();
    // An unnamed card shows the placeholder text in grey, which sets it apart from a name typed by
    // the player.
    const bool named = !nickname.empty();
    writeText(card, "null_name_pos", named ? nickname : StringTableData::getString("NICKNAME_PLACEHOLDER"),
              {NicknameFontSize, named ? Color3::Black : PlaceholderColor});
}

/// A saved favourite that the game no longer has gives way to the default one.
void setFavoriteFungling(AnimationSpriteNode* card) {
    // The saved pair is tried first, then that of a freshly constructed settings object. The first
    // one with a library entry wins; if neither has one, the card's picture is left as it was.
    for (const auto& [woodId, entryNumber] :
         {settings().getFavoriteFungling(), LicenseCardSettings().getFavoriteFungling()}) {
        if (const Entry* entry = GameDataManager::getInstance().findLibraryEntry(woodId, entryNumber)) {
            showPicture(card, woodId, entry->fungling_id(), false);
            return;
        }
    }
}

AnimationSpriteNode* createLicenseCardNode() {
    AnimationSpriteNode* card = AnimationSpriteNode::createOrEmpty(BaseScene::chooseLayoutFile(DialogAnimPath));
    setCount(card, "null_discavernum_pos", Inventory::getInstance().getNumberOfDiscoveredFunglings());
    setCount(card, "null_totalgetnum_pos", Inventory::getInstance().getTotalNumberOfFunglings());
    setCount(card, "null_questnum_pos", RewardPanelManager::getInstance().getNumberOfCompletedPanels());
    setNickname(card);
    setFavoriteFungling(card);
    return card;
}

}  // namespace

bool LicenseCard::init() {
    // The card is built only after the base has been set up, and a failure of either step makes
    // init fail.
    if (!DialogBase::init({}, Background::Dimmed) || !setWindow(createLicenseCardNode())) {
        return false;
    }
    // The button that reopens the completion picture is shown only once the inventory's flag for
    // completed libraries is set.
    showPart(window_, KiwamiButtonName, Inventory::getInstance().getSystemFlag(SystemFlag::AllLibrariesCompleted));
    getUiTable()->registerUi(window_, true);
    return true;
}

bool LicenseCard::uiTapped(const std::string& name) {
    if (name == NicknameButtonName) {
        openNicknameDialog();
    } else if (name == FavoriteButtonName) {
        openDaizukanDialog();
    } else if (name == ShareButtonName) {
        takeScreenshot();
    } else if (name == KiwamiButtonName) {
        // The viewer hides the banner, shows the first message after its opening and asks the
        // second before it closes.
        DialogUtils::showAsModal(
            ImageViewer::create("gr/anim/license/all_comp.bin", true, "COMPLETE_MESSAGE_02", "COMPLETE_CLOSE"));
    } else if (name == CloseButtonName) {
        closeDialog(ResultOk);
    } else {
        // Names that this card does not know go on to the base class, whose answer is returned.
        return DialogBase::uiTapped(name);
    }
    return true;
}

void LicenseCard::openNicknameDialog() {
    // The result is ignored: after a cancel the stored name is unchanged, so writing it again does
    // no harm.
    DialogUtils::showAsModal(NicknameDialog::create([card = window_](int) { setNickname(card); }));
}

void LicenseCard::openDaizukanDialog() {
    // The favourite is likewise read back from the settings, whatever the result of the index.
    DaiZukan::showForScreen(Mode::SelectFavorite, [card = window_](int) { setFavoriteFungling(card); });
}

// A fresh copy is at rest and at its design size, whatever the card on screen is doing.
void LicenseCard::takeScreenshot() const {
    AnimationSpriteNode* copy = createLicenseCardNode();
    copy->setAnimation("normal");
    // The copy does not hang under the contents node, so it gets that node's origin in world
    // coordinates to stand where the card stands.
    copy->setPosition(getContentsNode()->convertToWorldSpace({}));
    std::vector<Node*> buttons;
    for (const char* name :
         {CloseButtonName, FavoriteButtonName, NicknameButtonName, ShareButtonName, KiwamiButtonName}) {
        // The parts are looked up in the copy, because those of window_ belong to the card on
        // screen.
        buttons.push_back(copy->part(name));
    }
    ShareUtils::shareNode(copy, buttons);
}
