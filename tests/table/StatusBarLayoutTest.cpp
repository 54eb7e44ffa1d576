// The status bar's fields and icons per card size, what a point hits, and the icons' tips and
// pictures as the settings change.
#include "table/StatusBarLayout.h"

#include "core/Preferences.h"
#include "game/GameState.h"

#include <gtest/gtest.h>
#include <utility>

namespace quorvane {
namespace {

TEST(StatusBarLayout, FieldsOfA640Window) {
    const StatusBarLayout l = LayoutStatusBar(21, 640, 640, 50);
    EXPECT_EQ(l.cell, 16);
    EXPECT_EQ(l.fieldWidth, 63); // (640 - (266 + 108) - 12) \ 4
    EXPECT_EQ(l.firstFieldX, 374);
    EXPECT_EQ(l.iconsX, 266);
    EXPECT_EQ(l.IconX(2), 266 + 18);
    EXPECT_EQ(l.IconX(6), 266 + 90);
    // The button spans the six icons without the gap after the last one: 5 * 18 + 16 = 106.
    EXPECT_EQ(l.ButtonWidth(), 106);
    // Fields repeat every 63 + 3 px, so they start at 374, 440, 506 and 572, and the last ends at
    // 635.
    EXPECT_EQ(l.FieldX(1), 440);
    EXPECT_EQ(l.FieldX(2), 506);
    EXPECT_EQ(l.FieldX(3), 572);
    EXPECT_EQ(l.stockWidth, 52);
    EXPECT_EQ(l.messageX, 58);
    EXPECT_EQ(l.messageWidth, 266 - 58 - 2);
}

TEST(StatusBarLayout, ALongMessageTakesTheRoomTheFieldsDoNotNeed) {
    const StatusBarLayout plain = LayoutStatusBar(21, 640, 640, 50);
    // A message that fits, or fields with nothing to spare, leave the bar as it is.
    for (const auto& [messageNeed, fieldNeed] : { std::pair { 206, 20 }, std::pair { 300, 63 } }) {
        // The first pair needs exactly the 206 px already there. The second is 94 px short, but
        // its fields need their full 63, so nothing can move.
        const StatusBarLayout l = LayoutStatusBar(21, 640, 640, 50, messageNeed, fieldNeed);
        EXPECT_EQ(l.messageWidth, plain.messageWidth);
        EXPECT_EQ(l.iconsX, plain.iconsX);
        EXPECT_EQ(l.fieldWidth, plain.fieldWidth);
    }
    // 20 px short: each field gives 5, the icons move along, the last field still ends in place.
    StatusBarLayout l = LayoutStatusBar(21, 640, 640, 50, 226, 40);
    // The fields could give up to 63 - 40 = 23 px each, so the shortage of 20 is met in full, 5
    // from each of the four.
    EXPECT_EQ(l.fieldWidth, 58);
    EXPECT_EQ(l.messageWidth, 226);
    EXPECT_EQ(l.iconsX, 286);
    EXPECT_EQ(l.firstFieldX, 394);
    // The start moves right by 20 and the four widths shrink by 20 together, so the right edge
    // stays at 635: 394 + 3 * 61 + 58.
    EXPECT_EQ(l.FieldX(3) + l.fieldWidth, plain.FieldX(3) + plain.fieldWidth);
    // Far too short: the fields give no more than down to what they need.
    l = LayoutStatusBar(21, 640, 640, 50, 400, 50);
    // The message lacks 194 px, which would take more than 48 from each field. The need of 50 caps
    // that at 13 each, so the message gains only 52 and stays shorter than it asked for.
    EXPECT_EQ(l.fieldWidth, 50);
    EXPECT_EQ(l.messageWidth, plain.messageWidth + 4 * 13);
}

TEST(StatusBarLayout, IconCellPerCardSize) {
    // The bar's height at the fonts of Small and Standard, Large and Extra Large.
    EXPECT_EQ(LayoutStatusBar(21, 800, 800, 50).cell, 16);
    // Heights may be fractional while cells are whole pixels. Simply cutting off the fraction of
    // the height less 5 would give 27 instead of 28 for the largest size.
    EXPECT_EQ(LayoutStatusBar(26.25, 1024, 1024, 60).cell, 21);
    EXPECT_EQ(LayoutStatusBar(32.8, 1280, 1280, 70).cell, 28);
}

TEST(StatusBarLayout, TheStockCountShowsWhileARoundIsPlayedOrDealtButNotWhileTheNextIsShuffled) {
    struct Case {
        const char* when;
        bool noRound;
        TurnPhase phase;
        int cardsDealt;
        bool shown;
    };
    // The third and fourth rows differ only in the cards dealt, so the first cards in the player's
    // hand bring the count back while NoRound is still set.
    const Case cases[] = {
        { "the user's turn", false, TurnPhase::TakeCard, 26, true },
        { "the round just over", false, TurnPhase::RoundOver, 10, true },
        { "the next round shuffled", true, TurnPhase::Dealing, 0, false },
        { "the next round dealt", true, TurnPhase::Dealing, 3, true },
        { "before the first game", true, TurnPhase::Nothing, 0, false },
    };
    for (const Case& c : cases) {
        GameState s;
        s.DeckSize = 52;
        // The leftover stock is the same in every row, so a count hidden in some of them must come
        // from the round's state and not from an empty stock.
        s.StockNext = 34; // 19 left from the round before
        s.NoRound = c.noRound;
        s.Phase = c.phase;
        s.PlayerHand.CardCount = c.cardsDealt;
        EXPECT_EQ(StockCountShown(s), c.shown) << c.when;
    }
}

TEST(StatusHitTest, IconsGapsBandAndFields) {
    const StatusBarLayout l = LayoutStatusBar(21, 640, 640, 50);
    const int x0 = l.iconsX;
    // The default state shows neither button nor an error, so the icons themselves are hit.
    const StatusHitState playing;
    EXPECT_EQ(StatusHitTest(l, playing, x0, 10), 1);
    EXPECT_EQ(StatusHitTest(l, playing, x0 + 15, 10), 1);
    // An icon covers offsets 0 to 15 of its 18 px step. Offsets 16 and 17 are the gap and hit
    // nothing, as does 34, which is 18 + 16.
    EXPECT_EQ(StatusHitTest(l, playing, x0 + 16, 10), 0);
    EXPECT_EQ(StatusHitTest(l, playing, x0 + 18, 10), 2);
    EXPECT_EQ(StatusHitTest(l, playing, x0 + 34, 10), 0);
    EXPECT_EQ(StatusHitTest(l, playing, x0 + 36, 10), 3);
    EXPECT_EQ(StatusHitTest(l, playing, x0 + 5 * 18 + 15, 10), 6);
    EXPECT_EQ(StatusHitTest(l, playing, x0 + 18, 2), 0); // above the band
    EXPECT_EQ(StatusHitTest(l, playing, x0 + 18, 3), 2);
    EXPECT_EQ(StatusHitTest(l, playing, x0 + 18, 18), 2);
    EXPECT_EQ(StatusHitTest(l, playing, x0 + 18, 19), 0); // below it
    EXPECT_EQ(StatusHitTest(l, playing, 100, 10), StatusMessage);
    // The third flag changes only what the message area reports; the point is the same as in the
    // line before.
    EXPECT_EQ(StatusHitTest(l, { false, false, true }, 100, 10), StatusError);
    EXPECT_EQ(StatusHitTest(l, playing, 510, 10), StatusHand);
    EXPECT_EQ(StatusHitTest(l, playing, 600, 10), StatusNet);
    EXPECT_EQ(StatusHitTest(l, playing, 380, 10), 0); // "Round:"
    EXPECT_EQ(StatusHitTest(l, playing, 10, 10), 0); // the stock
}

TEST(StatusHitTest, TheButtonCoversTheIconBlock) {
    const StatusBarLayout l = LayoutStatusBar(21, 640, 640, 50);
    const int x0 = l.iconsX;
    EXPECT_EQ(StatusHitTest(l, { true, false, false }, x0 + 34, 10), StatusStartButton);
    // The hit area is the whole 108 px block, 2 px wider than ButtonWidth(), and the gaps between
    // icons count as part of the button.
    EXPECT_EQ(StatusHitTest(l, { true, false, false }, x0 + 107, 10), StatusStartButton);
    EXPECT_EQ(StatusHitTest(l, { true, false, false }, x0 + 108, 10), 0);
    EXPECT_EQ(StatusHitTest(l, { false, true, false }, x0, 10), StatusStopButton);
}

TEST(StatusIcons, TipsFollowTheSettings) {
    Preferences p;
    EXPECT_EQ(IconTip(1, p), " What can I do? ");
    EXPECT_EQ(IconTip(2, p), " Give me a hint! ");
    EXPECT_EQ(IconTip(3, p), " Undo this turn ");
    EXPECT_EQ(IconTip(4, p), " Stagger my cards ");
    EXPECT_EQ(IconTip(5, p), " Sort by suit ");
    EXPECT_EQ(IconTip(6, p), " Color melds ");
    // Tips 4 to 6 offer the opposite of the current setting, so turning a setting on swaps its
    // text.
    p.StaggerHand = true;
    p.SortBySuit = true;
    p.ColorOppMelds = true;
    EXPECT_EQ(IconTip(4, p), " Align my cards ");
    EXPECT_EQ(IconTip(5, p), " Sort by value ");
    EXPECT_EQ(IconTip(6, p), " Don't color melds ");
    // SortBySuit is still on here, so this shows that the locked sort takes precedence over the
    // sort order.
    p.NoPlayerSort = true;
    EXPECT_EQ(IconTip(5, p), " Unlock sort ");
}

TEST(StatusIcons, PicturesFollowTheSettings) {
    Preferences p;
    EXPECT_EQ(IconPicture(1, p), (IconGridPos { 2, 0 }));
    EXPECT_EQ(IconPicture(2, p), (IconGridPos { 1, 0 }));
    EXPECT_EQ(IconPicture(3, p), (IconGridPos { 0, 0 }));
    EXPECT_EQ(IconPicture(4, p), (IconGridPos { 1, 1 }));
    EXPECT_EQ(IconPicture(5, p), (IconGridPos { 1, 2 }));
    EXPECT_EQ(IconPicture(6, p), (IconGridPos { 1, 3 }));
    // For icons 4 to 6 a setting that is on changes the first grid number from 1 to 0 and keeps
    // the second.
    p.StaggerHand = p.SortBySuit = p.ColorOppMelds = true;
    EXPECT_EQ(IconPicture(4, p), (IconGridPos { 0, 1 }));
    EXPECT_EQ(IconPicture(5, p), (IconGridPos { 0, 2 }));
    EXPECT_EQ(IconPicture(6, p), (IconGridPos { 0, 3 }));
    // The lock has a picture of its own, again chosen ahead of SortBySuit, which stays on.
    p.NoPlayerSort = true;
    EXPECT_EQ(IconPicture(5, p), (IconGridPos { 0, 4 }));
}

} // namespace
} // namespace quorvane
