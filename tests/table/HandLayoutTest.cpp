// Fanned rows, offsets, stagger, packing and the hit tests of the hands and the discard pile.
#include "table/HandLayout.h"

#include "support/CardNotation.h"

#include <gtest/gtest.h>
#include <sstream>

namespace quorvane {
namespace {

using test::Card;
using test::Cards;

// Builds a hand from words parted by blanks, one slot for each, with "--" for an empty slot: "KH
// -- 2C" gives three slots, the second empty. Slots count from 1, so raising SlotCount first gives
// the index to fill.
Hand HandOf(const std::string& notation) {
    Hand hand;
    std::istringstream words(notation);
    std::string word;
    while (words >> word) {
        ++hand.SlotCount;
        if (word == "--") {
            hand[hand.SlotCount] = EmptySlot;
            ++hand.EmptyCount;
        } else {
            hand[hand.SlotCount] = Card(word);
        }
    }
    hand.RecountCards();
    return hand;
}

TEST(FitRow, KeepsTheQuarterCardStepWhileTheRowFitsAndNarrowsOtherwise) {
    struct Case {
        int area, slots, card;
        RowFit fit;
    };
    // The step is a quarter of the card width, rounded down: 90 gives 22. For 17 slots in 306, 17
    // * 18 + 72 = 378 does not fit, so the step drops to 12; the gap then grows to 6, since 5 * 12
    // = 60 would not clear a 71 pixel card.
    for (const Case c : {
             Case { 640, 13, 72, { 18, 4 } }, // 640 > 13 * 18 + 18 * 4
             Case { 640, 35, 72, { 14, 6 } },
             Case { 640, 13, 58, { 14, 4 } },
             Case { 640, 13, 90, { 22, 4 } },
             Case { 640, 13, 112, { 28, 4 } },
             Case { 306, 17, 72, { 12, 6 } },
             Case { 100, 0, 72, { 18, 4 } },
         }) {
        EXPECT_EQ(FitRow(c.area, c.slots, c.card), c.fit)
            << c.area << " " << c.slots << " " << c.card;
    }
}

TEST(FitRow, AHugeRowStopsAtTheNarrowestStrip) {
    const RowFit fit = FitRow(60, 70, 72);
    // 70 slots in 60 pixels leave less than one pixel each, so bounds are checked and not an exact
    // fit: strips of at least 2, and a gap that still spans a whole card.
    EXPECT_GE(fit.step, 2);
    EXPECT_GE(fit.step * fit.gap, 71);
}

TEST(HandDisplay, StaggerHeightsAndStepsPerCardSize) {
    struct Case {
        int width, step, clubs, diamonds, spades;
    };
    for (const Case c : { Case { 58, 14, 39, 26, 13 }, Case { 72, 18, 49, 33, 16 },
             Case { 90, 22, 61, 41, 20 }, Case { 112, 28, 76, 51, 25 } }) {
        const int height = c.width == 58 ? 77 : c.width == 72 ? 96 : c.width == 90 ? 120 : 149;
        EXPECT_EQ(InitialRowFit(c.width).step, c.step);
        // The expected heights fit 17 per cent of the card height per suit step, rounded: for 96,
        // Spades 16, Diamonds 33 and Clubs 49. Hearts stay at the top.
        EXPECT_EQ(StaggerHeight(Clubs, height), c.clubs);
        EXPECT_EQ(StaggerHeight(Diamonds, height), c.diamonds);
        EXPECT_EQ(StaggerHeight(Spades, height), c.spades);
        EXPECT_EQ(StaggerHeight(Hearts, height), 0);
    }
}

TEST(HandDisplay, ThirteenCardsAreCentred) {
    const HandLayout layout = LayoutPlayerHand(640, 13, 72);
    EXPECT_EQ(layout.offset, 176); // 176.5 rounds to the even neighbour
    EXPECT_EQ(RowWidth(13, 18, 71), 287);
}

TEST(HandDisplay, FaceDownCardsArePackedPastEmptySlots) {
    const Hand hand = HandOf("2C 3C -- -- 4C 5C");
    const HandLayout layout = LayoutOpponentHand(482, hand, false, 72);
    // The offset counts all six slots though only four hold cards. A packed card then stands one
    // step further right for each card before it, so slot 5, with two cards before it, is at 36.
    EXPECT_EQ(layout.offset, RowOffset(482, 6, 18, 71));
    EXPECT_EQ(PackedSlotX(layout, hand, 1), layout.offset);
    EXPECT_EQ(PackedSlotX(layout, hand, 2), layout.offset + 18);
    EXPECT_EQ(PackedSlotX(layout, hand, 5), layout.offset + 36);
    EXPECT_EQ(PackedSlotX(layout, hand, 6), layout.offset + 54);
}

TEST(HandSlotAt, FindsTheCardUnderThePointerOrNone) {
    const Hand hand = HandOf("AH 2H 3H");
    // Step 18, gap 4, offset 100, three slots: the strips are 100 to 117 and 118 to 135, and the
    // last card takes its full 71 pixels, 136 to 206.
    HandLayout layout { { 18, 4 }, 100, 3 };
    EXPECT_EQ(HandSlotAt(99, 10, HitMode::Card, layout, hand, false, 72), 0);
    EXPECT_EQ(HandSlotAt(100, 10, HitMode::Card, layout, hand, false, 72), 1);
    EXPECT_EQ(HandSlotAt(117, 10, HitMode::Card, layout, hand, false, 72), 1);
    EXPECT_EQ(HandSlotAt(118, 10, HitMode::Card, layout, hand, false, 72), 2);
    EXPECT_EQ(HandSlotAt(100 + 36 + 70, 10, HitMode::Card, layout, hand, false, 72), 3);
    EXPECT_EQ(HandSlotAt(100 + 36 + 72, 10, HitMode::Card, layout, hand, false, 72), 0);
}

TEST(HandSlotAt, AClickOnTheGroupGapFindsTheCardFewerThanGapSlotsAway) {
    const Hand hand = HandOf("AH -- -- -- -- 5H");
    // Slot 4 is three away from the card in slot 1, fewer than the gap of 4; slot 5 is four away
    // and finds nothing. Card 1 ends at x = 70, also short of that click at 77.
    HandLayout layout { { 18, 4 }, 0, 6 };
    EXPECT_EQ(HandSlotAt(1 * 18 + 5, 10, HitMode::Card, layout, hand, false, 72), 1); // slot 2
    EXPECT_EQ(HandSlotAt(3 * 18 + 5, 10, HitMode::Card, layout, hand, false, 72), 1); // slot 4
    EXPECT_EQ(HandSlotAt(4 * 18 + 5, 10, HitMode::Card, layout, hand, false, 72), 0); // slot 5
    EXPECT_EQ(HandSlotAt(5 * 18 + 5, 10, HitMode::Card, layout, hand, false, 72), 6);
}

TEST(HandSlotAt, StaggeredClubsLetTheCardToTheLeftBeTaken) {
    // A Clubs card's top is 49 pixels down; above it the Hearts card on its left shows.
    const Hand hand = HandOf("KH 2C 3C");
    HandLayout layout { { 18, 4 }, 0, 3 };
    const int inSlot2 = 18 + 5;
    EXPECT_EQ(HandSlotAt(inSlot2, 30, HitMode::Card, layout, hand, true, 72), 1);
    EXPECT_EQ(HandSlotAt(inSlot2, 60, HitMode::Card, layout, hand, true, 72), 2);
    // Without stagger, or when dropping, the slot under the pointer counts.
    EXPECT_EQ(HandSlotAt(inSlot2, 30, HitMode::Card, layout, hand, false, 72), 2);
    EXPECT_EQ(HandSlotAt(inSlot2, 30, HitMode::Drop, layout, hand, true, 72), 2);
    // Above two Clubs cards there is nothing to take.
    const Hand clubs = HandOf("2C 3C");
    EXPECT_EQ(HandSlotAt(inSlot2, 30, HitMode::Card, { { 18, 4 }, 0, 2 }, clubs, true, 72), 0);
    // The Hearts card must reach under the pointer: beyond its right edge it does not.
    const Hand spread = HandOf("KH 2C 3C 4C 5C");
    // The pointer at x = 74 is in slot 5, while the Hearts card ends at x = 70.
    HandLayout wide { { 18, 4 }, 0, 5 };
    EXPECT_EQ(HandSlotAt(4 * 18 + 2, 30, HitMode::Card, wide, spread, true, 72), 0);
}

TEST(DiscardPile, HitTestAndRefit) {
    EXPECT_EQ(DiscardAt(0, 5, 18), 1);
    EXPECT_EQ(DiscardAt(35, 5, 18), 2);
    EXPECT_EQ(DiscardAt(400, 5, 18), 5);
    EXPECT_EQ(DiscardAt(10, 0, 18), 0);
    EXPECT_EQ(RefitDiscardStep(30, 18, 494, 71), 12); // min(18, Int(494 / 40))
    EXPECT_EQ(RefitDiscardStep(10, 18, 494, 71), 18);
    // A single card needs no step, so it keeps 18 even where the area is narrower than the card.
    EXPECT_EQ(RefitDiscardStep(1, 18, 50, 71), 18);
}

TEST(LayoutUserHand, ANewGapIsKeptAndReFormsTheSetAsideGroup) {
    // Six cards, three of them set aside behind a gap of four: wide enough, the row keeps its
    // gap; narrower, the gap widens and the group is re-formed behind the new gap.
    struct Case {
        const char* name;
        int areaWidth;
        bool setAside;
        int gap; // the game's gap afterwards
        int slots; // the hand's slots afterwards
    };
    const int narrow = 200;
    const int widened = LayoutPlayerHand(narrow, 10, 72).fit.gap;
    // Guards the cases below: were the gap not wider than 4 at this width, they would no longer
    // test a re-formed group.
    ASSERT_GT(widened, 4);
    const Case cases[] = {
        { "the gap as it was", 600, true, 4, 10 },
        { "a wider gap re-forms the group", narrow, true, widened, 6 + widened },
        { "a wider gap without a group", narrow, false, widened, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        state.PlayerHand = HandOf(
            c.setAside ? "5C 6C 7C -- -- -- -- 9H 10H JH" : "5C 6C 7C 8C 9C 10C JC 9H 10H JH");
        // Slot 4 is the first empty slot of the gap, not the group's first card, which is in slot
        // 8.
        if (c.setAside)
            state.PlayerHand.SetAsideStart = 4;
        // Besides returning the layout, this call updates GroupGap and the hand in state, so the
        // layout has to match the new slot count; a fresh LayoutPlayerHand gives the fit to
        // compare with.
        const HandLayout layout = LayoutUserHand(state, Preferences {}, c.areaWidth, 72);
        EXPECT_EQ(state.GroupGap, c.gap);
        EXPECT_EQ(state.PlayerHand.SlotCount, c.slots);
        EXPECT_EQ(layout.slots, c.slots);
        EXPECT_EQ(layout.fit, LayoutPlayerHand(c.areaWidth, c.slots, 72).fit);
        if (c.setAside) {
            EXPECT_EQ(state.PlayerHand.SetAsideStart, 4);
            EXPECT_EQ(state.PlayerHand[state.PlayerHand.SlotCount], Card("JH"));
        }
    }
}

} // namespace
} // namespace quorvane
