/*
 * Checks the table of colours that is edited apart from the preferences: it is read with
 * ColoursOf, changed entry by entry, and takes effect only through CommitColours. A target is an
 * index into that table and may have a back colour, a text colour or both. The hints combine the
 * edited table with the effect switches in the preferences.
 */
#include "prefs/ColourTargets.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

TEST(ColourTargets, EachTargetEditsItsOwnColours) {
    Preferences prefs;
    ColourTable table = ColoursOf(prefs);
    EXPECT_EQ(table[0].back, prefs.MainTableColor);
    EXPECT_EQ(table[2].text, prefs.ErrorTextColor);
    EXPECT_EQ(table[3].text, prefs.ScoresheetTextColor);
    EXPECT_EQ(table[4].text, prefs.ScoreWinColor);
    // Every colour of the table lands in a preference of its own.
    Colour next = 1;
    for (int t = 0; t < kColourTargetCount; ++t) {
        if (HasBackColour(t))
            table[t].back = next++;
        if (HasTextColour(t))
            table[t].text = next++;
    }
    CommitColours(table, prefs);
    EXPECT_EQ(ColoursOf(prefs), table);
    EXPECT_EQ(next, 12); // the eleven colour settings
    EXPECT_EQ(prefs.CardHiliteColor, 11);
}

TEST(ColourTargets, TheTabOffersBackAndTextAsTheTargetHasThem) {
    struct Case {
        int target;
        bool back, text, textFirst;
    } cases[] {
        { 0, true, false, false },
        { 2, true, true, false },
        { 3, true, true, false },
        { 4, false, true, true },
        { 5, false, true, true },
        { 6, true, false, false },
        { 8, true, false, false },
    };
    // Text is selected first just for the listed targets that have no back colour; where both
    // exist, as for 2 and 3, the back colour comes first.
    for (const Case& c : cases) {
        EXPECT_EQ(HasBackColour(c.target), c.back) << c.target;
        EXPECT_EQ(HasTextColour(c.target), c.text) << c.target;
        EXPECT_EQ(TextSelectedFirst(c.target), c.textFirst) << c.target;
    }
}

TEST(ColourTargets, HintsFollowTheTargetTheEffectsAndTheHighlight) {
    Preferences prefs;
    ColourTable edited = ColoursOf(prefs);
    prefs.TableEffect = true;
    prefs.MatEffect = false;
    EXPECT_EQ(HintFor(0, edited, prefs).text,
        "Table color may be changed but is not displayed while Table Effect is enabled.");
    EXPECT_EQ(HintFor(1, edited, prefs).text, "");
    prefs.MatEffect = true;
    EXPECT_EQ(HintFor(1, edited, prefs).text,
        "Mat color may be changed but is not displayed while Mat Effect is enabled.");
    EXPECT_EQ(HintFor(6, edited, prefs).text, "To see cards clearly, use a light color.");
    EXPECT_EQ(HintFor(3, edited, prefs).text, "");
    const ColourHint lit = HintFor(8, edited, prefs);
    EXPECT_EQ(lit.text,
        "To see cards clearly, use a light color.  Select black for inverted highlighting.");
    EXPECT_TRUE(lit.blackShown);
    // Only the edited table is changed, not prefs, so the hint must follow the colour being chosen
    // before it is committed. Zero is black here.
    edited[8].back = 0;
    const ColourHint inverted = HintFor(8, edited, prefs);
    EXPECT_EQ(inverted.text,
        "To see cards clearly, use a light color.  (Black indicates inverted highlighting.)");
    EXPECT_FALSE(inverted.blackShown);
}

} // namespace
