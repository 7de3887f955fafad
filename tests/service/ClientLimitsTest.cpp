/*
 * Checks how many costly requests a client may make, how tries return with time, and which
 * addresses count as one client. The clock is pinned, so time passes only when a test advances it.
 * A charge yields nothing when allowed and otherwise the time to wait, which is how triesOf()
 * counts by spending.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "service/ClientLimits.h"

using namespace service;
using namespace std::chrono_literals;
using engine::Clock;
using Cost = ClientLimits::Cost;

namespace {

struct ClientLimitsTest : testing::Test {
    ClientLimitsTest() { Clock::pin(Clock::TimePoint(std::chrono::sys_days(2030y / 1 / 31))); }
    ~ClientLimitsTest() override { Clock::pin(std::nullopt); }

    /// How many tries in a row the client is allowed now.
    int triesOf(const std::string& client, Cost cost = Cost::NewUser) {
        // The bound of 100 ends the loop if nothing is ever refused.
        int tries = 0;
        while (tries < 100 && !limits.charge(client, cost)) {
            ++tries;
        }
        return tries;
    }

    ClientLimits limits{{.newUsers = {3, 10s}, .hashes = {2, 1min}}};
};

TEST_F(ClientLimitsTest, EachClientEarnsItsTriesBackOneIntervalAtATime) {
    EXPECT_EQ(triesOf("192.0.2.1"), 3);
    EXPECT_EQ(limits.charge("192.0.2.1", Cost::NewUser), 10s);
    EXPECT_EQ(triesOf("192.0.2.2"), 3);
    EXPECT_EQ(triesOf("192.0.2.1", Cost::Hash), 2);

    // Half a second remains of the 10 s, and the wait is rounded up to 1 s.
    Clock::advance(9500ms);
    EXPECT_EQ(limits.charge("192.0.2.1", Cost::NewUser), 1s);
    Clock::advance(500ms);
    EXPECT_EQ(triesOf("192.0.2.1"), 1);
    // An hour spans 360 intervals, yet the tries stop at the limit of 3.
    Clock::advance(1h);
    EXPECT_EQ(triesOf("192.0.2.1"), 3);

    // A clock set back leaves the client no longer to wait than for one try.
    Clock::advance(-24h);
    EXPECT_EQ(limits.charge("192.0.2.1", Cost::NewUser), 10s);
}

TEST_F(ClientLimitsTest, TheAddressesOfOneNetworkAreOneClient) {
    for (const auto& [first, second, isOne] : {std::tuple("2001:db8:1:2::1", "2001:db8:1:2:ffff::9", true),
                                               {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
                                               {"::ffff:192.0.2.1", "::ffff:192.0.2.2", false},
                                               {"192.0.2.1", "192.0.2.2", false}}) {
        // Uses up the first address's tries, so the second has 0 left if they share an allowance.
        triesOf(first);
        EXPECT_EQ(triesOf(second), isOne ? 0 : 3) << first << " " << second;
        Clock::advance(1h);
    }
}

TEST_F(ClientLimitsTest, AClientHashesOneAtATime) {
    std::optional<ClientLimits::Hashing> first = limits.startHashing("2001:db8::1");
    ASSERT_TRUE(first);
    EXPECT_FALSE(limits.startHashing("2001:db8::2"));
    EXPECT_TRUE(limits.startHashing("192.0.2.1"));
    // Letting go of the handle frees the network's slot.
    first.reset();
    EXPECT_TRUE(limits.startHashing("2001:db8::2"));
}

}  // namespace
