// What the Progress Chart window draws: the running totals of the game in progress round by
// round (rounds won in a best-of-seven game), and the player's finished games as margins with a
// moving win rate, filtered by the opponent's skill; the summaries a screen reader speaks, the
// tables shown in their place, and the dates along the games' axis.
#pragma once

#include "core/ScoreRecord.h"

#include <set>
#include <string>
#include <vector>

namespace quorvane {

// Both sides after one finished round of the game in progress.
struct GamePoint {
    int round = 0; // from 1
    int player = 0; // the running game total, or the rounds won so far
    int opponent = 0;
};

struct GameChart {
    int gameNumber = 1;
    bool roundsWon = false; // a best-of-seven game: the points count rounds won
    std::vector<GamePoint> points;
    int mark = 500; // the line that ends the game: 500 points, or the fourth round won
    std::string title;
    std::string description;
};

// The chart of the game in progress from its finished rounds. A tied round is won by nobody,
// as the game itself counts it.
GameChart ChartThisGame(const std::vector<ScoreRecord>& rounds, int gameNumber, bool bestOfSeven);

// The games the win rate is taken over.
inline constexpr int WinRateWindow = 10;

// One finished game of the player that passed the filter.
struct GameBar {
    int number = 0; // the game's place in the whole list, from 1
    ScoreRecord record;
    int margin = 0; // the player's points less the opponent's
    bool won = false; // a tie is lost
    int winRate = 0; // percent of the games won among the last ten shown up to this one
};

struct GamesChart {
    std::vector<GameBar> bars;
    int lowestMargin = 0; // never above 0
    int highestMargin = 0; // never below 0
    std::string title; // "No Games Completed" without a bar
    std::string description;
};

// The chart of the player's finished games against the skill level (or AllOpponents).
GamesChart ChartYourGames(
    const std::vector<ScoreRecord>& games, int skillFilter, const std::string& player);

// A stretch of bars labelled with one date on the games' axis: the bars first..last (indexes
// into the chart's bars) and the day written under them.
struct DateSpan {
    int first = 0;
    int last = 0;
    int day = 0;
};
// The bars grouped by their day, the games of one day under one date, and neighbouring days
// joined until each span holds at least its share of the bars (all of them over maxLabels), so
// that at most maxLabels dates stand at least a label's width apart; a span is labelled with its
// first day. A day played again after a later one starts a new span.
std::vector<DateSpan> DateSpans(const GamesChart& chart, int maxLabels);

// A chart's numbers as a table, for the "Show as Table" view. The games' date cell is left
// empty for the window to write in the locale's short form (its column is ChartDateColumn).
struct ChartTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::set<int> wordColumns; // set left, as words are; numbers are set right
};
inline constexpr int ChartDateColumn = 1;
ChartTable GameChartTable(const GameChart& chart);
ChartTable GamesChartTable(const GamesChart& chart);

} // namespace quorvane
