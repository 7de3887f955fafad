/*
 * Checks that a gift link grants its item once and that altered links grant nothing. Links reach a
 * HoplaLinkManager through the platform's link service or by a direct call, and the reward is read
 * from the global inventory after a frame. The fixture names the accepted host and stores digests
 * of a check string, so the string itself is not in the table.
 */
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/Hash.h"
#include "platform/Settings.h"
#include "platform/recording/RecordingServices.h"
#include "rules/inventory/Inventory.h"
#include "rules/promotion/HoplaLinkManager.h"
#include "support/Stage.h"
#include "support/TestGame.h"

namespace {

const std::string Check = "0123456789abcdefghijklmnopqrstuv";
const std::string Start = "https://gift.example/velta/app/hopla?wid=";
const std::string GoodLink = Start + "12&wp=" + Check;

class HoplaLinkTest : public testing::Test {
protected:
    HoplaLinkTest() {
        platform::settings().rewardLinkHost = "gift.example";
        // The first digest covers the check string and the second the same string reversed. Entry
        // 13 repeats the first digest in both places, so its link must fail on the second one.
        const std::uint32_t digest = rktlib::fnv1Hash(Check);
        game_.set("gd/hl.bin", fmt::format(R"({{entries: [
            {{id: 12, first_digest: {0}, second_digest: {1}, item_id: 1, quantity: 3}},
            {{id: 13, first_digest: {0}, second_digest: {0}, item_id: 1, quantity: 3}}]}})",
                                           digest, rktlib::fnv1Hash(std::string(Check.rbegin(), Check.rend()))));
    }

    std::uint32_t quantityAfterAFrame() {
        stage_.frames();
        return Inventory::getInstance().getItemState(GameEnums::ItemType::Item, 1).getQuantity();
    }

    TestGame game_;
    platform::RecordingServices device_;
    Stage stage_;
};

TEST_F(HoplaLinkTest, ALinkThatWaitedForTheManagerGrantsItsItemOnce) {
    // Delivered before a manager exists, so the link has to be kept until one is made.
    platform::links().deliver({GoodLink});
    HoplaLinkManager manager;
    EXPECT_EQ(quantityAfterAFrame(), 3u);

    platform::links().deliver({GoodLink});
    // 012 is read as 12 and must not pass for another, unclaimed gift.
    platform::links().deliver({Start + "012&wp=" + Check});
    EXPECT_EQ(quantityAfterAFrame(), 3u);
}

TEST_F(HoplaLinkTest, AnyOtherLinkIsIgnored) {
    HoplaLinkManager manager;
    platform::links().deliver({GoodLink, platform::Link::MatchStrength::Strong});
    EXPECT_EQ(quantityAfterAFrame(), 0u);

    const std::string urls[] = {
        "https://giftXexample/velta/app/hopla?wid=12&wp=" + Check,
        " " + GoodLink,
        GoodLink + "&more=1",
        GoodLink.substr(0, GoodLink.size() - 1) + "w",
        Start + "12",
        Start + "&wp=" + Check,
        Start + "12x&wp=" + Check,
        Start + "4294967308&wp=" + Check,  // 12 when it wraps
        Start + "13&wp=" + Check,
        Start + "14&wp=" + Check,
    };
    // The inventory is not reset between links, so the name printed is that of the first one that
    // granted something, followed by the later ones.
    for (const std::string& url : urls) {
        platform::links().deliver({url});
        EXPECT_EQ(quantityAfterAFrame(), 0u) << url;
    }
    EXPECT_FALSE(Inventory::getInstance().getHoplaLinkState().isClaimed(12));
}

using HoplaLinkThreadsTest = HoplaLinkTest;

TEST_F(HoplaLinkThreadsTest, ALinkFromAnotherThreadCountsOnlyWhileItsManagerLives) {
    const auto receiveOnAnotherThread = [](HoplaLinkManager& manager) {
        // The temporary thread joins when it is destroyed at the end of this statement, so the
        // link has been received before the lambda returns.
        std::jthread([&] { manager.OnDynamicLinkReceived({GoodLink}); });
    };
    // The manager lives until the end of this statement. It has received the link but is gone
    // before the frame that would grant the item.
    receiveOnAnotherThread(*std::make_unique<HoplaLinkManager>());
    EXPECT_EQ(quantityAfterAFrame(), 0u);

    HoplaLinkManager manager;
    receiveOnAnotherThread(manager);
    EXPECT_EQ(quantityAfterAFrame(), 3u);
}

}  // namespace
