/*
 * Checks how score records become the rows, title, totals and scroll range of the scoreboard
 * window. ListScores takes games and rounds together, and the mode picks which of them is listed;
 * RowsFrom then cuts out the rows to draw, and RowCells turns a row into text. Records come from
 * parsed fixtures or are made in place, and the expectations are mostly row numbers and sums that
 * can be worked out by hand.
 */
#include "players/ScoreboardListing.h"

#include "players/ScoreboardFile.h"
#include "prefs/TestFolders.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A fixture that does not parse gives an empty list, so the fault shows up as wrong row counts in
// the calling test.
std::vector<ScoreRecord> GamesOf(const std::string& fixture) {
    const auto board = ParseScoreboard(ReadFileText(FixturePath("scoreboards/" + fixture)));
    return board ? board->games : std::vector<ScoreRecord> {};
}

std::vector<int> Numbers(const std::vector<ScoreboardRow>& rows) {
    std::vector<int> numbers;
    for (const ScoreboardRow& row : rows)
        numbers.push_back(row.number);
    return numbers;
}

ScoreboardListing Games(const std::vector<ScoreRecord>& games, int filter = AllOpponents) {
    return ListScores(ScoreboardMode::GameScores, games, {}, filter, "Bob");
}

// A game is won only with more points than the opponent, so 500-500 counts as lost and the title
// reads 1 to 2. The totals add all three games: 505 + 410 + 500 = 1415 and 320 + 515 + 500 = 1335.
TEST(ScoreboardListing, GameScoresCountWinsAndATieForTheOpponent) {
    // 505-320 at Expert, 410-515 at Standard, 500-500 at Champion.
    const auto listing = Games(GamesOf("opponent_starts.scb"));
    EXPECT_EQ(listing.title, "Games Won:  Bob  1,  Opponent  2");
    EXPECT_EQ(listing.playerTotal, 1415);
    EXPECT_EQ(listing.opponentTotal, 1335);
    EXPECT_FALSE(listing.sourceEmpty);
    EXPECT_FALSE(listing.scrollShown);
    ASSERT_EQ(listing.rows.size(), 3u);
    EXPECT_FALSE(listing.rows[2].won);

    std::vector<std::string> cells;
    for (const ScoreboardCell& cell : RowCells(listing.rows[2]))
        cells.push_back(cell.text);
    EXPECT_EQ(cells,
        (std::vector<std::string> { "   3.", "", "Lost", "Champion", "     500", "     500" }));
}

// A row's number is its place among all games, not among the rows shown. Skill 3 stands at places
// 1, 3, 6 and 9, and its four games of 500 points make 2000.
TEST(ScoreboardListing, TheFilterKeepsEachGamesPlaceInTheWholeList) {
    std::vector<ScoreRecord> games;
    for (int skill : { 3, 2, 3, 0, 1, 3, 2, 2, 3 })
        games.push_back({ skill, 11000, 500, 200 });
    const auto expert = Games(games, 3);
    EXPECT_EQ(Numbers(expert.rows), (std::vector<int> { 1, 3, 6, 9 }));
    EXPECT_EQ(expert.title, "Games Won:  Bob  4,  Opponent  0");
    EXPECT_EQ(expert.playerTotal, 2000);

    // A level without games: the title says so and the totals read 0, as games exist.
    const auto master = Games(games, 5);
    EXPECT_TRUE(master.rows.empty());
    EXPECT_EQ(master.title, "No Games Completed");
    // sourceEmpty tells the two empty listings apart: it is false when the filter hid every game
    // and true when there are no games at all, though the title is the same.
    EXPECT_FALSE(master.sourceEmpty);
    EXPECT_EQ(master.playerTotal, 0);

    const auto none = Games({});
    EXPECT_TRUE(none.sourceEmpty);
    EXPECT_EQ(none.title, "No Games Completed");
    EXPECT_TRUE(RowsFrom(none, 1).empty());
}

TEST(ScoreboardListing, MoreThanThirteenRowsScrollAndOpenOnTheNewest) {
    struct Case {
        int games;
        bool scroll;
        int maximum;
        int first;
        int lastShown;
    };
    // The last scroll position is the row count less 13, but at least 1: 20 rows give 7 and 60
    // give 47. With 14 rows the bar is shown, yet its maximum is 1.
    for (const Case c : { Case { 13, false, 1, 1, 13 }, Case { 14, true, 1, 1, 14 },
             Case { 20, true, 7, 7, 20 }, Case { 60, true, 47, 47, 60 } }) {
        const auto listing = Games(std::vector<ScoreRecord>(c.games, { 2, 11000, 300, 505 }));
        EXPECT_EQ(listing.scrollShown, c.scroll) << c.games;
        EXPECT_EQ(listing.scrollMaximum, c.maximum) << c.games;
        EXPECT_EQ(listing.firstRow, c.first) << c.games;
        const auto shown = RowsFrom(listing, listing.firstRow);
        // front and back on an empty vector are undefined, so the test must stop here if nothing
        // is drawn.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().number, c.first) << c.games;
        EXPECT_EQ(shown.back().number, c.lastShown) << c.games;
    }
    // Scrolled to the top, fifteen rows are drawn as far as they exist.
    const auto listing = Games(std::vector<ScoreRecord>(20, { 2, 11000, 300, 505 }));
    EXPECT_EQ(Numbers(RowsFrom(listing, 1)).back(), 15);
}

// The filter 3 matches neither round, yet both are listed, as it applies to games alone. Negative
// points lower the totals: 85 - 15 = 70 and -20 + 60 = 40.
TEST(ScoreboardListing, RoundScoresListTheGameInProgressUnfiltered) {
    const std::vector<ScoreRecord> rounds { { 4, 11011, 85, -20 }, { 2, 11011, -15, 60 } };
    const auto listing = ListScores(ScoreboardMode::RoundScores, {}, rounds, 3, "Bob");
    EXPECT_EQ(listing.title, "Scores For Current Game");
    EXPECT_EQ(Numbers(listing.rows), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(listing.playerTotal, 70);
    EXPECT_EQ(listing.opponentTotal, 40);
    EXPECT_EQ(ScoreboardHeadings(ScoreboardMode::RoundScores).front().text, "Round");
    EXPECT_EQ(ScoreboardHeadings(ScoreboardMode::GameScores).front().text, "Game");
}

TEST(ScoreboardListing, TwoValueGamesHaveNoSkillAndTheFilterListsEveryLevel) {
    const auto listing = Games(GamesOf("two_value.scb"));
    ASSERT_EQ(listing.rows.size(), 2u);
    EXPECT_EQ(listing.rows[0].record.Day, 0);
    // Cell 3 holds the skill's name, which stays blank for the unknown skill -1.
    EXPECT_EQ(RowCells(listing.rows[0])[3].text, "");
    const auto options = SkillFilterOptions();
    // One choice for each level from 0 up, and a last one that lets all of them through.
    ASSERT_EQ(options.size(), static_cast<std::size_t>(kSkillLevelCount) + 1);
    EXPECT_EQ(options.front().caption, SkillName(0));
    EXPECT_EQ(options.back().caption, "All Opponents");
    EXPECT_EQ(options.back().filter, AllOpponents);
}

} // namespace
