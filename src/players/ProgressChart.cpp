/*
 * Turns score records into what the chart draws and a screen reader speaks. One path runs from the
 * rounds of the game in progress to running totals, the other from the finished games that pass
 * the skill filter to margins with a moving win rate; both end by composing a title and a
 * description. DateSpans and the two table functions work from a chart already made. Nothing is
 * kept between calls, so a chart shows the records as they stood when it was built.
 */
#include "players/ProgressChart.h"

#include "core/Preferences.h"
#include "core/Translatable.h"
#include "players/ScoreboardListing.h"

#include <algorithm>
#include <cstdlib>

namespace quorvane {

namespace {
// The rounds a best-of-seven game needs: it ends on the win that brings a side to four.
constexpr int RoundsToWin = 4;

std::string Rounds(int count) {
    return ComposeN(QV_TRN("Scores", "%n round(s)"), count);
}

std::string Games(int count) {
    return ComposeN(QV_TRN("Scores", "%n game(s)"), count);
}

// Whole percent, halves rounded up.
int Percent(int part, int whole) {
    // Doubling both numbers lets the half be added in whole numbers: 1 of 8 gives (200 + 8) / 16 =
    // 13 for 12.5 percent. An empty whole gives 0 instead of a division by zero.
    return whole > 0 ? (part * 200 + whole) / (2 * whole) : 0;
}

std::string Signed(int value) {
    // A negative number brings its own minus, so only values above 0 need a sign put before them;
    // 0 stays bare.
    return (value > 0 ? "+" : "") + std::to_string(value);
}
} // namespace

GameChart ChartThisGame(const std::vector<ScoreRecord>& rounds, int gameNumber, bool bestOfSeven) {
    GameChart chart;
    chart.gameNumber = gameNumber;
    chart.roundsWon = bestOfSeven;
    chart.mark = bestOfSeven ? RoundsToWin : 500;
    int player = 0;
    int opponent = 0;
    for (const ScoreRecord& round : rounds) {
        if (bestOfSeven) {
            player += round.PlayerPoints > round.OpponentPoints ? 1 : 0;
            opponent += round.OpponentPoints > round.PlayerPoints ? 1 : 0;
        } else {
            player += round.PlayerPoints;
            opponent += round.OpponentPoints;
        }
        // The size is read before the new point goes in, so the first round gets number 1.
        chart.points.push_back({ static_cast<int>(chart.points.size()) + 1, player, opponent });
    }
    const std::string game = std::to_string(gameNumber);
    chart.title = Compose(bestOfSeven ? QV_TR("Scores", "Game %1: Rounds Won")
                                      : QV_TR("Scores", "Game %1: Game Totals"),
        { AsIs(game) });
    // Title and mark are set by now, so a game without rounds still shows both and differs only in
    // its description.
    if (chart.points.empty()) {
        chart.description
            = Compose(QV_TR("Scores", "Game %1: no rounds completed"), { AsIs(game) });
        return chart;
    }
    const std::string after = Rounds(static_cast<int>(chart.points.size()));
    chart.description = bestOfSeven
        ? Compose(QV_TR("Scores", "Game %1: you won %2, opponent %3 after %4"),
            { AsIs(game), Rounds(player), AsIs(std::to_string(opponent)), after })
        : Compose(QV_TR("Scores", "Game %1: you %2, opponent %3 after %4"),
            { AsIs(game), AsIs(std::to_string(player)), AsIs(std::to_string(opponent)), after });
    return chart;
}

GamesChart ChartYourGames(
    const std::vector<ScoreRecord>& games, int skillFilter, const std::string& player) {
    GamesChart chart;
    int wins = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const ScoreRecord& game = games[i];
        if (skillFilter != AllOpponents && game.Skill != skillFilter)
            continue;
        GameBar bar;
        // Taken from the unfiltered index: when only the second and fifth games pass the filter,
        // their bars are numbered 2 and 5.
        bar.number = static_cast<int>(i) + 1;
        bar.record = game;
        bar.margin = game.PlayerPoints - game.OpponentPoints;
        bar.won = game.WonByPlayer();
        chart.bars.push_back(bar);
        wins += bar.won ? 1 : 0;
        // The window runs over the bars that passed the filter, this one included, so the bar has
        // to be pushed first. With 12 bars from is 2 and the last ten are counted; with 3 bars
        // from is 0 and the rate is taken over those 3.
        const std::size_t from = chart.bars.size() > static_cast<std::size_t>(WinRateWindow)
            ? chart.bars.size() - static_cast<std::size_t>(WinRateWindow)
            : 0;
        const auto recent
            = static_cast<int>(std::count_if(chart.bars.begin() + static_cast<std::ptrdiff_t>(from),
                chart.bars.end(), [](const GameBar& b) { return b.won; }));
        chart.bars.back().winRate = Percent(recent, static_cast<int>(chart.bars.size() - from));
        // Both limits start at 0, so the range takes in the zero line even when each margin lies
        // on the same side of it.
        chart.lowestMargin = std::min(chart.lowestMargin, bar.margin);
        chart.highestMargin = std::max(chart.highestMargin, bar.margin);
    }
    if (chart.bars.empty()) {
        chart.title = QV_TR("Scores", "No Games Completed");
        chart.description = chart.title;
        return chart;
    }
    const int count = static_cast<int>(chart.bars.size());
    const std::string against
        = skillFilter == AllOpponents ? QV_TR("Scores", "all opponents") : SkillName(skillFilter);
    const std::string won = std::to_string(wins);
    const std::string lost = std::to_string(count - wins);
    chart.title = skillFilter == AllOpponents
        ? Compose(QV_TR("Scores", "%1: Won %2, Lost %3"), { AsIs(player), AsIs(won), AsIs(lost) })
        : Compose(QV_TR("Scores", "%1 Against %2: Won %3, Lost %4"),
            { AsIs(player), against, AsIs(won), AsIs(lost) });
    const GameBar& last = chart.bars.back();
    // The sentence itself says won or lost, so the margin is given without its sign. With fewer
    // bars than the window holds, the number of bars is named instead: 3 games are told as a rate
    // over the last 3.
    chart.description = Compose(last.won
            ? QV_TR("Scores",
                "%1 against %2: you won %3 and lost %4; the last game won by %5; win rate over "
                "the last %6 %7%")
            : QV_TR("Scores",
                "%1 against %2: you won %3 and lost %4; the last game lost by %5; win rate over "
                "the last %6 %7%"),
        { Games(count), against, AsIs(won), AsIs(lost),
            ComposeN(QV_TRN("Scores", "%n point(s)"), std::abs(last.margin)),
            Games(std::min(count, WinRateWindow)), AsIs(std::to_string(last.winRate)) });
    return chart;
}

std::vector<DateSpan> DateSpans(const GamesChart& chart, int maxLabels) {
    std::vector<DateSpan> days;
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const int index = static_cast<int>(i);
        const int day = chart.bars[i].record.Day;
        if (!days.empty() && days.back().day == day)
            days.back().last = index;
        else
            days.push_back({ index, index, day });
    }
    // Each date stands under at least its share of the bars, so that no two dates, each centred
    // under its bars, run into each other: whole days are joined until a span has its share,
    // and a short last span joins the one before it.
    const int bars = static_cast<int>(chart.bars.size());
    // The share is rounded up: 25 bars for 10 labels give (25 + 9) / 10 = 3 bars a span, hence at
    // most 8 spans. A maxLabels below 1 counts as 1, which keeps the divisor above zero.
    const int share = (bars + std::max(maxLabels, 1) - 1) / std::max(maxLabels, 1);
    std::vector<DateSpan> spans;
    bool open = false;
    for (const DateSpan& day : days) {
        if (open)
            spans.back().last = day.last;
        else
            spans.push_back(day);
        // A span stays open while it is short, and the next day then only moves its end. With a
        // share of 3, days of 1, 1 and 4 bars become one span of 6, labelled with the first day.
        open = spans.back().last - spans.back().first + 1 < share;
    }
    // Only the last span can be left short. When it is the only one there is nothing to join it
    // to, and it stays as it is.
    if (open && spans.size() > 1) {
        // Copied before the pop, which destroys the span that holds it.
        const int last = spans.back().last;
        spans.pop_back();
        spans.back().last = last;
    }
    return spans;
}

ChartTable GameChartTable(const GameChart& chart) {
    ChartTable table;
    table.headings = chart.roundsWon
        ? std::vector<std::string> { QV_TR("Scores", "Round"), QV_TR("Scores", "Rounds Won By You"),
              QV_TR("Scores", "Rounds Won By Opponent") }
        : std::vector<std::string> { QV_TR("Scores", "Round"), QV_TR("Scores", "Your Total"),
              QV_TR("Scores", "Opponent's Total") };
    for (const GamePoint& point : chart.points)
        table.rows.push_back({ std::to_string(point.round), std::to_string(point.player),
            std::to_string(point.opponent) });
    return table;
}

ChartTable GamesChartTable(const GamesChart& chart) {
    ChartTable table;
    table.headings = { QV_TR("Scores", "Game"), QV_TR("Scores", "Date"), QV_TR("Scores", "Skill"),
        QV_TR("Scores", "You"), QV_TR("Scores", "Opponent"), QV_TR("Scores", "Margin"),
        QV_TR("Scores", "Result"),
        Compose(QV_TR("Scores", "Win Rate (Last %1)"), { AsIs(std::to_string(WinRateWindow)) }) };
    // These are positions in the headings above, so moving a heading means changing them and the
    // order of the row cells below.
    table.wordColumns = { ChartDateColumn, 2, 6 }; // the date, the skill and the result
    for (const GameBar& bar : chart.bars)
        table.rows.push_back({ std::to_string(bar.number), "", SkillName(bar.record.Skill),
            std::to_string(bar.record.PlayerPoints), std::to_string(bar.record.OpponentPoints),
            Signed(bar.margin), bar.won ? QV_TR("Scores", "Won") : QV_TR("Scores", "Lost"),
            std::to_string(bar.winRate) + "%" });
    return table;
}

} // namespace quorvane
