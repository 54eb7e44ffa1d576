#include "players/ProgressChart.h"

#include "core/Preferences.h"
#include "players/ScoreboardFile.h"
#include "players/ScoreboardListing.h"
#include "prefs/TestFolders.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Twelve games (eight at Expert, a tie among them) and a game in progress of three rounds:
// 85 to -20, 120 to 140, a tie of 60.
ScoreboardContents TwelveGames() {
    const auto board = ParseScoreboard(ReadFileText(FixturePath("scoreboards/twelve_games.scb")));
    EXPECT_TRUE(board.has_value());
    return board.value_or(ScoreboardContents {});
}

std::vector<std::vector<int>> Points(const GameChart& chart) {
    std::vector<std::vector<int>> points;
    for (const GamePoint& p : chart.points)
        points.push_back({ p.round, p.player, p.opponent });
    return points;
}

template <typename Field> std::vector<int> Column(const GamesChart& chart, Field field) {
    std::vector<int> values;
    for (const GameBar& bar : chart.bars)
        values.push_back(field(bar));
    return values;
}

TEST(ProgressChart, ThreeRoundsGiveThreeRunningTotalsPerSide) {
    const GameChart chart = ChartThisGame(TwelveGames().rounds, 13, false);
    EXPECT_EQ(Points(chart),
        (std::vector<std::vector<int>> { { 1, 85, -20 }, { 2, 205, 120 }, { 3, 265, 180 } }));
    EXPECT_EQ(chart.mark, 500);
    EXPECT_EQ(chart.description, "Game 13: you 265, opponent 180 after 3 rounds");
    const ChartTable table = GameChartTable(chart);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[2], (std::vector<std::string> { "3", "265", "180" }));
}

TEST(ProgressChart, BestOfSevenCountsRoundsWonAndATiedRoundForNobody) {
    const GameChart chart = ChartThisGame(TwelveGames().rounds, 13, true);
    EXPECT_EQ(
        Points(chart), (std::vector<std::vector<int>> { { 1, 1, 0 }, { 2, 1, 1 }, { 3, 1, 1 } }));
    EXPECT_EQ(chart.mark, 4);
    EXPECT_EQ(chart.description, "Game 13: you won 1 round, opponent 1 after 3 rounds");

    const GameChart none = ChartThisGame({}, 1, false);
    EXPECT_TRUE(none.points.empty());
    EXPECT_EQ(none.description, "Game 1: no rounds completed");
}

TEST(ProgressChart, TheWinRateMovesOverTheLastTenGames) {
    const GamesChart chart = ChartYourGames(TwelveGames().games, AllOpponents, "Bob");
    ASSERT_EQ(chart.bars.size(), 12u);
    // W L W L L(tie) W W W L W W W: the first ten over as many games as there are, then the
    // oldest drop out (game 12 counts games 3 to 12, 7 of 10, where all twelve would give 67%).
    EXPECT_EQ(Column(chart, [](const GameBar& b) { return b.winRate; }),
        (std::vector<int> { 100, 50, 67, 50, 40, 50, 57, 63, 56, 60, 60, 70 }));
    EXPECT_EQ(Column(chart, [](const GameBar& b) { return b.margin; }),
        (std::vector<int> { 190, -105, 40, -200, 0, 350, 20, 65, -150, 430, 35, 315 }));
    EXPECT_FALSE(chart.bars[4].won);
    EXPECT_EQ(chart.lowestMargin, -200);
    EXPECT_EQ(chart.highestMargin, 430);
    EXPECT_EQ(chart.title, "Bob: Won 8, Lost 4");
    EXPECT_EQ(chart.description,
        "12 games against all opponents: you won 8 and lost 4; the last game won by 315 points; "
        "win rate over the last 10 games 70%");
    EXPECT_EQ(GamesChartTable(chart).rows[4],
        (std::vector<std::string> { "5", "", "Expert", "505", "505", "0", "Lost", "40%" }));
    EXPECT_EQ(GamesChartTable(chart).rows[3][5], "-200");
}

TEST(ProgressChart, TheSkillFilterKeepsEachGamesNumberAndRatesOnlyTheGamesShown) {
    const auto games = TwelveGames().games;
    const GamesChart expert = ChartYourGames(games, 3, "Bob");
    EXPECT_EQ(Column(expert, [](const GameBar& b) { return b.number; }),
        (std::vector<int> { 1, 2, 4, 5, 7, 8, 10, 11 }));
    EXPECT_EQ(Column(expert, [](const GameBar& b) { return b.winRate; }),
        (std::vector<int> { 100, 50, 33, 25, 40, 50, 57, 63 }));
    EXPECT_EQ(expert.title, "Bob Against Expert: Won 5, Lost 3");
    EXPECT_EQ(expert.description,
        "8 games against Expert: you won 5 and lost 3; the last game won by 35 points; win rate "
        "over the last 8 games 63%");

    // Every level the filter offers, the top one included, picks out its own games.
    for (int level = 0; level < kSkillLevelCount; ++level) {
        const GamesChart chart = ChartYourGames(games, level, "Bob");
        for (const GameBar& bar : chart.bars)
            EXPECT_EQ(bar.record.Skill, level);
    }
    EXPECT_EQ(ChartYourGames(games, 2, "Bob").bars.size(), 2u);
    EXPECT_EQ(ChartYourGames(games, kSkillLevelCount - 1, "Bob").title, "No Games Completed");
}

TEST(ProgressChart, NoGamesGiveAnEmptyChartThatSaysSo) {
    const GamesChart chart = ChartYourGames({}, AllOpponents, "Bob");
    EXPECT_TRUE(chart.bars.empty());
    EXPECT_EQ(chart.title, "No Games Completed");
    EXPECT_EQ(chart.description, "No Games Completed");
    EXPECT_TRUE(GamesChartTable(chart).rows.empty());
    EXPECT_TRUE(DateSpans(chart, 5).empty());
}

TEST(ProgressChart, TheDatesGroupEachDaysGamesAndJoinDaysWhenCrowded) {
    const GamesChart chart = ChartYourGames(TwelveGames().games, AllOpponents, "Bob");
    auto spans = [](const std::vector<DateSpan>& all) {
        std::vector<std::vector<int>> out;
        for (const DateSpan& s : all)
            out.push_back({ s.first, s.last, s.day });
        return out;
    };
    // Days 12000 (two games), 12001, 12002 (two), 12003, 12005 (two), 12006 .. 12009.
    EXPECT_EQ(spans(DateSpans(chart, 20)),
        (std::vector<std::vector<int>> { { 0, 1, 12000 }, { 2, 2, 12001 }, { 3, 4, 12002 },
            { 5, 5, 12003 }, { 6, 7, 12005 }, { 8, 8, 12006 }, { 9, 9, 12007 }, { 10, 10, 12008 },
            { 11, 11, 12009 } }));
    // Twelve games under at most four dates: whole days joined until a span has three games.
    EXPECT_EQ(spans(DateSpans(chart, 4)),
        (std::vector<std::vector<int>> {
            { 0, 2, 12000 }, { 3, 5, 12002 }, { 6, 8, 12005 }, { 9, 11, 12007 } }));
    // Three dates, four games a date: the three games left at the end join the span before
    // them rather than stand under a date of their own too narrow for it.
    EXPECT_EQ(spans(DateSpans(chart, 3)),
        (std::vector<std::vector<int>> { { 0, 4, 12000 }, { 5, 11, 12003 } }));
    // One long day and a short one, with room for many dates: the short day's single game is
    // no span of its own.
    const GamesChart lopsided = ChartYourGames(
        { { 3, 12000, 500, 0 }, { 3, 12000, 500, 0 }, { 3, 12000, 500, 0 }, { 3, 12001, 500, 0 } },
        AllOpponents, "Bob");
    EXPECT_EQ(spans(DateSpans(lopsided, 2)), (std::vector<std::vector<int>> { { 0, 3, 12000 } }));

    // A clock put back: the earlier day comes again as a span of its own.
    const GamesChart back = ChartYourGames(
        { { 3, 12005, 500, 0 }, { 3, 12001, 500, 0 }, { 3, 12005, 500, 0 } }, AllOpponents, "Bob");
    EXPECT_EQ(DateSpans(back, 10).size(), 3u);
}

} // namespace
