/*
 * Checks how screen insets turn with the orientation and how they are read from text.
 */
#include <gmock/gmock.h>

#include "platform/SafeArea.h"

using engine::Insets;
using namespace platform;

namespace {

TEST(SafeArea, TurnedIntoLandscapeTheCameraStandsAtTheLeft) {
    constexpr Insets Upright{136, 4, 63, 8};
    EXPECT_EQ(turnInsets(Upright, Orientation::Portrait), Upright);
    // Every inset moves round by one edge: the top's 136 goes left, the right's 4 to the top, the
    // bottom's 63 right.
    EXPECT_EQ(turnInsets(Upright, Orientation::Landscape), (Insets{4, 63, 8, 136}));
}

TEST(SafeArea, ReadsFourWholeNumbersOfPixels) {
    EXPECT_EQ(parseInsets("136,0,63,0"), (Insets{136, 0, 63, 0}));
    EXPECT_EQ(parseInsets("0,0,0,0"), Insets{});
    for (const char* wrong : {"", "136,0,63", "136,0,63,0,", "136,0,-63,0", "136;0;63;0", "1.5,0,0,0", "a,b,c,d"}) {
        EXPECT_EQ(parseInsets(wrong), std::nullopt) << wrong;
    }
}

}  // namespace
