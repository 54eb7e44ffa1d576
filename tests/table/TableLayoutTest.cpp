// The window's geometry: card sizes, presets, the automatic card size, resizing and the areas.
#include <gtest/gtest.h>

#include "table/TableLayout.h"

namespace quorvane {
namespace {

TEST(CardSizes, WidthsHeightsDrawnWidthsAndFontClasses)
{
    // Heights are four thirds of the width, rounded: 58 gives 77 and 112 gives 149. The drawn
    // width is one pixel less than the cell, and the two smallest sizes share a font class.
    struct Case { int index, width, height, drawn, fontClass; const char* file; };
    for (const Case c : { Case { 1, 58, 77, 57, 1, "Small" }, Case { 2, 72, 96, 71, 1, "Regular" },
             Case { 3, 90, 120, 89, 2, "Large" }, Case { 4, 112, 149, 111, 3, "XLarge" } }) {
        // The lookup returns an optional, so the check has to stop the test before the result is
        // dereferenced below.
        const auto size = CardSizeForIndex(c.index);
        ASSERT_TRUE(size) << c.index;
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
        EXPECT_EQ(size->drawnWidth, c.drawn);
        EXPECT_EQ(size->fontClass, c.fontClass);
        EXPECT_STREQ(size->fileStem, c.file);
        EXPECT_EQ(CardSizeForWidth(c.width)->index, c.index);
    }
    // Just the exact widths are known; 80 is not rounded to a neighbour.
    EXPECT_FALSE(CardSizeForWidth(80));
    EXPECT_FALSE(CardSizeForIndex(5));
}

TEST(WindowPresets, CaptionsResolutionsAndExactSizes)
{
    EXPECT_EQ(PresetCaption(WindowPreset::W640, 0, 0), "640x480");
    EXPECT_EQ(PresetCaption(WindowPreset::W1280, 0, 0), "1280x1024");
    EXPECT_EQ(PresetCaption(WindowPreset::Custom, 801, 600), "Custom (801 x 600)");
    // Without a size the caption falls back to plain words instead of showing zeros.
    EXPECT_EQ(PresetCaption(WindowPreset::Custom, 0, 0), "Custom Size");
    EXPECT_EQ(PresetCaption(WindowPreset::Maximized, 0, 0), "Maximized");
    EXPECT_EQ(ResolutionOf(WindowPreset::W1024), 1024);
    EXPECT_EQ(ResolutionOf(WindowPreset::Custom), 0);
    EXPECT_EQ(ResolutionOf(WindowPreset::Maximized), -1);
    EXPECT_EQ(PresetForWindowSize(800, 600), WindowPreset::W800);
    // One pixel off a preset already makes the window a custom one.
    EXPECT_EQ(PresetForWindowSize(801, 600), WindowPreset::Custom);
    EXPECT_EQ(PresetForWindowSize(1280, 1024), WindowPreset::W1280);
}

TEST(WindowPresets, AllowedCardSizesFromTheUsableScreenHeight)
{
    // The flags stand for widths 72, 90 and 112 in that order. Rows come in pairs at a limit and
    // one below it: 450 for 72, 570 for 90, 738 for 112. The preset also sets a ceiling, so the
    // 640 window stops at 72, and at 1280 even a screen height of 400 allows all three.
    struct Case { WindowPreset preset; int screenHeight; AllowedSizes allowed; };
    for (const Case c : {
             Case { WindowPreset::W640, 450, { true, false, false } },
             Case { WindowPreset::W640, 449, { false, false, false } },
             Case { WindowPreset::W800, 570, { true, true, false } },
             Case { WindowPreset::W800, 569, { true, false, false } },
             Case { WindowPreset::W1024, 738, { true, true, true } },
             Case { WindowPreset::W1024, 737, { true, true, false } },
             Case { WindowPreset::W1280, 400, { true, true, true } },
         }) {
        EXPECT_EQ(AllowedSizesForPreset(c.preset, c.screenHeight), c.allowed)
            << static_cast<int>(c.preset) << " " << c.screenHeight;
    }
    // The smallest card has no flag of its own and is allowed even when the others are all off.
    EXPECT_TRUE(AllowedSizes {}.Allows(58));
    // The result is the width to drop to, or nullopt when the current card already fits the
    // preset.
    EXPECT_EQ(PresetCardLimit(WindowPreset::W640, 112), 72);
    EXPECT_EQ(PresetCardLimit(WindowPreset::W640, 72), std::nullopt);
    EXPECT_EQ(PresetCardLimit(WindowPreset::W800, 112), 90);
    EXPECT_EQ(PresetCardLimit(WindowPreset::W800, 90), std::nullopt);
}

TEST(FitCardSize, EachResizeOption)
{
    // The options differ in their limits. LargestPossible takes 112 from a height of 738, 90 from
    // 570 and 72 from 450, while PerWindowSize waits until 1004 for 112 and at 738 gives 90. None
    // uses the same limits as LargestPossible but just as a ceiling, so 72 at a height of 800
    // stays 72.
    struct Case { CardResize option; int height, current, expected; };
    for (const Case c : {
             Case { CardResize::PerWindowSize, 1004, 58, 112 },
             Case { CardResize::PerWindowSize, 1003, 58, 90 },
             Case { CardResize::PerWindowSize, 1024, 72, 112 },
             Case { CardResize::PerWindowSize, 738, 112, 90 },
             Case { CardResize::PerWindowSize, 570, 58, 72 },
             Case { CardResize::PerWindowSize, 569, 72, 58 },
             Case { CardResize::LargestPossible, 738, 58, 112 },
             Case { CardResize::LargestPossible, 737, 58, 90 },
             Case { CardResize::LargestPossible, 570, 58, 90 },
             Case { CardResize::LargestPossible, 450, 112, 72 },
             Case { CardResize::LargestPossible, 449, 72, 58 },
             // Without automatic resizing the cards only shrink.
             Case { CardResize::None, 560, 90, 72 },
             Case { CardResize::None, 800, 72, 72 },
             Case { CardResize::None, 449, 112, 58 },
             Case { CardResize::None, 700, 112, 90 },
             Case { CardResize::None, 449, 58, 58 },
         }) {
        EXPECT_EQ(FitCardSize(c.option, c.height, c.current), c.expected)
            << static_cast<int>(c.option) << " h=" << c.height << " card=" << c.current;
    }
}

TEST(FitCardSize, StartupIndexFollowsThePresetWidth)
{
    EXPECT_EQ(StartupCardIndex(4, 1280, false), 4);
    // The preset's width caps the index: 3 at 800 and 2 at 640. An index below the cap, such as 1
    // at 640, is kept.
    EXPECT_EQ(StartupCardIndex(4, 800, false), 3);
    EXPECT_EQ(StartupCardIndex(4, 640, false), 2);
    EXPECT_EQ(StartupCardIndex(3, 640, false), 2);
    EXPECT_EQ(StartupCardIndex(1, 640, false), 1);
    // With the last flag set the result is the Standard card, and below the 640 window, whatever
    // was passed in.
    EXPECT_EQ(StartupCardIndex(4, 1280, true), 2);
    // The first argument can be a small number instead of a width, and 2 gives 800. The second
    // argument is an upper bound: 1280 becomes 1024.
    EXPECT_EQ(StartupResolution(2, 1280, false), 800);
    EXPECT_EQ(StartupResolution(1280, 1024, false), 1024);
    EXPECT_EQ(StartupResolution(1024, 1280, true), 640);
}

TEST(WindowResize, MinimumSizePresetAndCardChoice)
{
    // Both sides are raised to the minimum, 590 by 400, before the rest is decided. A height of
    // 400 is below the 450 that Standard cards need, so the cards drop to 58.
    auto r = DecideResize(500, 300, CardResize::None, 72, false);
    EXPECT_EQ(r.windowWidth, 590);
    EXPECT_EQ(r.windowHeight, 400);
    EXPECT_EQ(r.cardWidth, 58);
    EXPECT_EQ(r.preset, WindowPreset::Custom);

    EXPECT_EQ(DecideResize(800, 600, CardResize::None, 72, false).preset, WindowPreset::W800);
    EXPECT_EQ(DecideResize(801, 600, CardResize::None, 72, false).preset, WindowPreset::Custom);
    // The size matches a preset exactly, but the maximized flag wins.
    EXPECT_EQ(DecideResize(1024, 768, CardResize::None, 72, true).preset, WindowPreset::Maximized);

    // Large cards in a 560-high window drop to Standard and do not come back at 800.
    r = DecideResize(900, 560, CardResize::None, 90, false);
    EXPECT_EQ(r.cardWidth, 72);
    // The width chosen by the previous call is passed back in, as in a real series of resizes; the
    // size before the shrink is not remembered.
    EXPECT_EQ(DecideResize(900, 800, CardResize::None, r.cardWidth, false).cardWidth, 72);

    EXPECT_EQ(DecideResize(1100, 1024, CardResize::PerWindowSize, 72, false).cardWidth, 112);
    EXPECT_EQ(DecideResize(1100, 738, CardResize::LargestPossible, 72, false).cardWidth, 112);
    EXPECT_EQ(DecideResize(700, 600, CardResize::None, 72, false).allowed, (AllowedSizes { true, true, false }));

    // When the small sheet cannot be loaded the window is kept tall enough for Standard cards.
    r = DecideResize(700, 420, CardResize::None, 72, false, [](int w) { return w != 58; });
    // A height of 420 calls for 58, which the callback rejects. The cards stay at 72 and the
    // window grows to 450, the least height for that size.
    EXPECT_EQ(r.cardWidth, 72);
    EXPECT_EQ(r.windowHeight, 450);
}

TEST(WindowRect, PresetOnAFullScreenIsExactAndCentred)
{
    const ScreenMetrics screen { 1280, 1024, 0 };
    // Centring gives (1280 - 800) / 2 = 240 and (1024 - 600) / 2 = 212.
    EXPECT_EQ(WindowRectFor(800, 600, screen), (AreaRect { 240, 212, 800, 600 }));
    EXPECT_EQ(WindowRectFor(1280, 1024, screen), (AreaRect { 0, 0, 1280, 1024 }));
    // A wide screen keeps the preset's proportions.
    EXPECT_EQ(WindowRectFor(800, 600, { 1920, 1050, 0 }), (AreaRect { 560, 225, 800, 600 }));
    // A screen smaller than the preset caps the window.
    EXPECT_EQ(WindowRectFor(1280, 1024, { 1024, 738, 0 }), (AreaRect { 0, 0, 1024, 738 }));
}

TEST(FontScaling, FactorsBetweenClassesAndScaledSizes)
{
    // Each step between font classes is a factor of 1.25, so 72 to 112 spans two steps, 1.25 *
    // 1.25 = 1.5625, and going down uses the inverse, 0.8 * 0.8 = 0.64.
    EXPECT_DOUBLE_EQ(FontClassFactor(FontClassFor(72), FontClassFor(112)), 1.5625);
    EXPECT_DOUBLE_EQ(FontClassFactor(FontClassFor(112), FontClassFor(58)), 0.64);
    EXPECT_DOUBLE_EQ(FontClassFactor(1, 2), 1.25);
    EXPECT_DOUBLE_EQ(FontClassFactor(2, 1), 0.8);
    EXPECT_DOUBLE_EQ(FontClassFactor(1, 1), 1.0);
    EXPECT_EQ(StatusBarHeightFor(1, 1.0), 21);
    // The base height of 21 is scaled and then rounded: 26.25 gives 26, 32.8 gives 33, and 16.8
    // gives 17.
    EXPECT_EQ(StatusBarHeightFor(2, 1.0), 26);
    EXPECT_EQ(StatusBarHeightFor(3, 1.0), 33);
    EXPECT_EQ(StatusBarHeightFor(1, 0.8), 17);
    EXPECT_DOUBLE_EQ(FontPointsFor(1, 1.0), 8.25);
    EXPECT_LT(FontPointsFor(1, 0.8), SmallFontLimit);
}

// One window with the areas expected for it. The name also becomes the suffix of the test's name,
// so it has to be unique and made of letters, digits and underscores.
struct LayoutCase {
    const char* name;
    LayoutInput in;
    AreaRect statusBar, table, deckBox, opponentArea, meldArea, playerArea, scoresheet, rules;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutTableCases : public testing::TestWithParam<LayoutCase> { };

TEST_P(LayoutTableCases, AreasFollowTheWindowAndCardSize)
{
    const LayoutCase& c = GetParam();
    const TableGeometry g = LayoutTable(c.in);
    EXPECT_EQ(g.statusBar, c.statusBar);
    EXPECT_EQ(g.table, c.table);
    EXPECT_EQ(g.deckBox, c.deckBox);
    EXPECT_EQ(g.opponentArea, c.opponentArea);
    EXPECT_EQ(g.meldArea, c.meldArea);
    EXPECT_EQ(g.playerArea, c.playerArea);
    EXPECT_EQ(g.scoresheet, c.scoresheet);
    EXPECT_EQ(g.rules, c.rules);
    // The hand sits on the status bar's top edge and the side panels are equally wide.
    EXPECT_EQ(g.playerArea.Bottom(), g.statusBar.top + 1);
    EXPECT_EQ(g.rules.width, g.scoresheet.width);
    EXPECT_EQ(g.discardArea.top, g.table.top + 2);
    EXPECT_EQ(g.discardArea.left, g.table.left + 2);
}

// Rectangles are left, top, width, height. The mat lies between the two hands: in w640_standard it
// starts at 96, one card height down, and ends at 96 + 269 = 365, where the player's hand begins.
// Small cards keep the side columns 73 wide, so the deck box moves in to x = 8. The framed window
// loses 19 + 19 + 4 + 4 = 46 in height and 8 in width, though the player's area stays 640 wide.
INSTANTIATE_TEST_SUITE_P(Presets, LayoutTableCases,
    testing::Values(
        LayoutCase { "w640_standard", { 640, 480, 0, 0, 0, 0, 72, 21 },
            { -1, 460, 642, 21 }, { 73, 96, 494, 269 }, { 1, 98, 71, 96 }, { 79, 0, 482, 96 },
            { 75, 195, 0, 169 }, { 0, 365, 640, 96 }, { 569, 97, 69, 268 }, { 2, 196, 69, 169 } },
        LayoutCase { "w640_small", { 640, 480, 0, 0, 0, 0, 58, 21 },
            { -1, 460, 642, 21 }, { 73, 77, 494, 307 }, { 8, 79, 57, 77 }, { 79, 0, 482, 77 },
            { 75, 157, 0, 226 }, { 0, 384, 640, 77 }, { 569, 78, 69, 306 }, { 2, 158, 69, 226 } },
        LayoutCase { "w800_large", { 800, 600, 0, 0, 0, 0, 90, 26 },
            { -1, 575, 802, 26 }, { 91, 120, 618, 336 }, { 1, 122, 89, 120 }, { 97, 0, 606, 120 },
            { 93, 243, 0, 212 }, { 0, 456, 800, 120 }, { 711, 121, 87, 335 }, { 2, 244, 87, 212 } },
        LayoutCase { "w1280_xlarge", { 1280, 1024, 0, 0, 0, 0, 112, 33 },
            { -1, 992, 1282, 33 }, { 113, 149, 1054, 695 }, { 1, 151, 111, 149 }, { 119, 0, 1042, 149 },
            { 115, 301, 0, 542 }, { 0, 844, 1280, 149 }, { 1169, 150, 109, 694 }, { 2, 302, 109, 542 } },
        // A framed window with a caption and a menu bar loses their height and the frame's width.
        LayoutCase { "w640_framed", { 640, 480, 19, 19, 4, 4, 72, 21 },
            { -1, 414, 634, 21 }, { 73, 96, 486, 223 }, { 1, 98, 71, 96 }, { 79, 0, 474, 96 },
            { 75, 195, 0, 123 }, { 0, 319, 640, 96 }, { 561, 97, 69, 222 }, { 2, 196, 69, 123 } }),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(LayoutTable, ScoresInTheBarsWidenTheOpponentsHandAndBannersSitInTheCorners)
{
    LayoutInput in;
    in.scoresInBars = true;
    const auto g = LayoutTable(in);
    // The hand takes the full 640 instead of 482. Both banners stay 2 pixels off their window
    // edge, the right one ending at 566 + 72 = 638.
    EXPECT_EQ(g.opponentArea, (AreaRect { 0, 0, 640, 96 }));
    EXPECT_EQ(g.banner0, (AreaRect { 2, 12, 72, 37 }));
    EXPECT_EQ(g.banner1, (AreaRect { 566, 12, 72, 37 }));
}

TEST(LayoutTable, DiscardAreaCoversThePileAndTheCentredStockStandsOnTheMat)
{
    LayoutInput in;
    in.discardCount = 5;
    in.discardStep = 18;
    // Four cards show one step each and the fifth its full drawn width, 72 + 71 = 143.
    EXPECT_EQ(LayoutTable(in).discardArea.width, 4 * 18 + 71);
    const auto g = LayoutTable(in);
    // The halves do not round the same way: (494 - 71) / 2 = 211.5 becomes 212, while (269 - 96) /
    // 2 = 86.5 becomes 86.
    EXPECT_EQ(DeckBoxCentredOnTable(g.table, 72), (AreaRect { 73 + 212, 96 + 86, 71, 96 }));
}

} // namespace
} // namespace quorvane
