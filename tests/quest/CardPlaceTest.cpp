/*
 * Checks where a quest card stands and how far it shrinks in the space between the plate below and
 * the header above.
 */
#include <gmock/gmock.h>

#include "quest/panels/RewardPanelDialog.h"

namespace {

TEST(QuestCard, StandsWholeBetweenTheHeaderAndThePlateAndShrinksNoFurtherThanItsFloor) {
    struct Case {
        float bottom, top, middle;
        float scale, standsAt;
        const char* why;
    };
    // A card 100 high, which may shrink to three quarters.
    const Case cases[] = {
        {0, 300, 150, 1, 150, "fits as drawn, in the list's middle"},
        {0, 300, 20, 1, 50, "rises off the plate"},
        {0, 300, 290, 1, 250, "comes down under the header"},
        {0, 80, 150, 0.8f, 40, "shrinks to fit"},
        {0, 50, 150, 0.75f, 12.5f, "stops at its floor, its top under the header"},
        {300, 300, 150, 0.75f, 262.5f, "the plate as high as the header"},
        {320, 300, 150, 0.75f, 262.5f, "the plate above the header"},
    };
    // In a space of 50 the card would need a scale of 0.5 but stops at 0.75. It is then 75 high,
    // so its middle stands at 50 - 37.5 = 12.5, and the overhang goes below.
    for (const Case& c : cases) {
        const RewardPanelDialog::CardPlace place = RewardPanelDialog::placeCard(100, c.bottom, c.top, c.middle, 0.75f);
        EXPECT_FLOAT_EQ(place.scale, c.scale) << c.why;
        EXPECT_FLOAT_EQ(place.middle, c.standsAt) << c.why;
    }
}

}  // namespace
