/*
 * Leads the player from a request for help to the filled logs. show() checks the connection and
 * the state of the assistance, then goes to the offer, by way of an explanation the first time.
 * Accepting starts a video, and reward() runs only as the action of its rewarded result. The steps
 * go on in callbacks after the earlier ones have returned, so the lambdas that need the logs hold
 * their own copy of the list.
 */
#include "quest/assistance/JiiOtasukeDialog.h"

#include "foundation/ads/AdManager.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/analytics/AttributionUtils.h"
#include "foundation/bridge/NetworkUtils.h"
#include "quest/assistance/PlayRewardedVideo.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "rules/quests/RewardPanelManager.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialogFactory.h"

namespace {

/// So many of the Funglings that sprout on each log are rare for sure.
constexpr int RareGuarantee = 4;
constexpr std::size_t SeasonalLogIndex = 1;

}  // namespace

void JiiOtasukeDialog::show(const Logs& logs) {
    if (!NetworkUtils::isConnected()) {
        MessageDialogFactory::show("ERROR_NETWORK_REQUIRED");
        return;
    }
    using enum JiiOtasukeState::Status;
    Inventory& inventory = Inventory::getInstance();
    switch (inventory.getJiiOtasukeState().getOtasukeStatus()) {
        case UsedUp: return MessageDialogFactory::show("JII_REACHED_MAXIMUM", {}, JiiOtasukeState::DailyLimit);
        case Charging: return MessageDialogFactory::show("JII_NOT_CHARGED");
        case Ready:
            return inventory.getSystemFlag(SystemFlag::OtasukeExplained) ? showOtasukeDialog(logs)
                                                                         : explainThenOffer(logs);
    }
}

void JiiOtasukeDialog::explainThenOffer(const Logs& logs) {
    // Started before the explanation, so that loading can go on while the player reads. Without
    // ads the explanation appears all the same.
    if (RewardedVideoAd* video = AdManager::getInstance().rewarded_video()) {
        video->preloadAd(true);
    }
    MessageDialogFactory::show("OTASUKE_FIRST_USE", [logs](int) {
        showOtasukeDialog(logs);
        // Set only in the callback, so a player who leaves during the explanation gets it again.
        Inventory::getInstance().setSystemFlag(SystemFlag::OtasukeExplained, true);
    });
}

void JiiOtasukeDialog::showOtasukeDialog(const Logs& logs) {
    const auto answered = [logs](int result) {
        if (result != DialogBase::ResultCancel) {
            playVideo(logs);
        }
    };
    MessageDialogFactory::show("JII_OTASUKE_EX", answered, RareGuarantee);
}

void JiiOtasukeDialog::playVideo(const Logs& logs) {
    const PlayRewardedVideo::Result rewarded{"JII_REWARDED", [logs] { reward(logs); }};
    // The empty lambda is needed: PlayRewardedVideo calls the action without a check, and an empty
    // std::function would throw.
    const PlayRewardedVideo::Result notRewarded{"JII_NOT_REWARDED", [] {}};
    DialogUtils::showAsModal(PlayRewardedVideo::create(rewarded, notRewarded));
    // Marks an accepted offer, whether or not the video then loads.
    rktlib::AttributionUtils::sendEvent("af_reward_start");
}

void JiiOtasukeDialog::reward(const Logs& logs) {
    Inventory& inventory = Inventory::getInstance();
    JiiOtasukeState& assistance = inventory.getJiiOtasukeState();
    // Reached only after a rewarded video, so a skipped or failed one uses nothing up. The event
    // below reads the count after this call.
    assistance.useOtasuke();
    for (std::size_t index = 0; index < logs.size(); ++index) {
        // Index 0 is filled in any case, index 1 only once the seasonal log has been started.
        if (index != SeasonalLogIndex || inventory.getSystemFlag(SystemFlag::SeasonsLogStarted)) {
            logs[index]->cureMoldedWood();
            logs[index]->fillWoodWithFunglings(RareGuarantee);
        }
    }
    inventory.cureAllMoldedWoods();

    rktlib::AttributionUtils::sendEvent("af_reward_complete",
                                        {{"daily_count", std::to_string(assistance.getOtasukeCount())}});
    RewardPanelManager::getInstance().trigger_OtasukeUsed();
    platform::analytics().logEvent("reward_complete", {});
    rktlib::AnalyticsUtils::setUserPropertyUseReward();
}
