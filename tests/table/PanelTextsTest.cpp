// The rules and bonuses panels' lines, the games won under the banners and the window title.
#include "table/PanelTexts.h"

#include "core/Preferences.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Lines = std::vector<std::string>;

// The expected lists follow a fixed order, not the order in which the flags are set: Persian is
// assigned first yet comes third, and GoingOut is assigned first yet comes last.
TEST(PanelTexts, RulesAndBonusesInTheirOrder) {
    Rules r;
    EXPECT_TRUE(ActiveRuleTexts(r).empty());
    EXPECT_TRUE(ActiveBonusTexts(r).empty());
    r.Persian = r.AceMustBeLow = r.ScoreBase5 = true;
    r.RestrictMelds = static_cast<MeldRestriction>(2);
    EXPECT_EQ(ActiveRuleTexts(r), (Lines { "Ace Low", "5-10-15", "Persian", "Run Melds" }));
    // The restriction is one value, so changing it swaps the text of the last line, which is why
    // back() is enough here.
    r.RestrictMelds = static_cast<MeldRestriction>(1);
    EXPECT_EQ(ActiveRuleTexts(r).back(), "Rank Melds");
    r.GoingOut = r.TwoClubs = r.QueenSpades = r.FourOfAKind = true;
    EXPECT_EQ(ActiveBonusTexts(r),
        (Lines { "Two of Clubs", "Queen Spade", "Four of a Kind", "Going Out" }));
}

TEST(PanelTexts, GamesWonAndTitles) {
    // The text starts with a space, and of these three counts 1 alone drops the plural s.
    EXPECT_EQ(GamesWonText(0), " 0 Games");
    EXPECT_EQ(GamesWonText(1), " 1 Game");
    EXPECT_EQ(GamesWonText(12), " 12 Games");
    // Names and scores need the first flag set and the second clear; the two other combinations
    // tried here give the bare title.
    EXPECT_EQ(WindowTitle(false, false, "Ann", 2, "Expert", 1), "Quorvane by Halberin");
    EXPECT_EQ(WindowTitle(true, true, "Ann", 2, "Expert", 1), "Quorvane by Halberin");
    EXPECT_EQ(
        WindowTitle(true, false, "Ann", 2, "Expert", 1), "Quorvane by Halberin - Ann:2, Expert:1");
    EXPECT_EQ(SkillName(5), "Master");
}

} // namespace
} // namespace quorvane
