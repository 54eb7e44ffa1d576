/*
 * Prepares the scoreboard's content as plain data, without drawing anything. ListScores picks the
 * games or the rounds, filters them and gathers rows, totals, title and scroll range. RowsFrom
 * then cuts out the rows to draw from a given position, and RowCells turns each into texts placed
 * under those of ScoreboardHeadings.
 */
#include "players/ScoreboardListing.h"

#include "core/Preferences.h"
#include "core/Translatable.h"
#include "core/Utilities.h"

#include <algorithm>

namespace quorvane {

namespace {
// A count as the number-to-text conversion writes it: a leading space for a sign.
std::string Counted(int value) {
    // 7 becomes " 7"; a negative number brings its own sign.
    return (value < 0 ? "" : " ") + std::to_string(value);
}

// Each record raises exactly one win counter, so the two always add up to the number of rows.
void Add(ScoreboardListing& listing, int number, const ScoreRecord& record) {
    const bool won = record.WonByPlayer();
    listing.rows.push_back({ number, record, won });
    listing.playerTotal += record.PlayerPoints;
    listing.opponentTotal += record.OpponentPoints;
    ++(won ? listing.playerWins : listing.opponentWins);
}
} // namespace

ScoreboardListing ListScores(ScoreboardMode mode, const std::vector<ScoreRecord>& games,
    const std::vector<ScoreRecord>& rounds, int skillFilter, const std::string& player) {
    ScoreboardListing listing;
    const bool gameMode = mode == ScoreboardMode::GameScores;
    const std::vector<ScoreRecord>& source = gameMode ? games : rounds;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const ScoreRecord& record = source[i];
        // Rounds ignore the skill filter. The number comes from the source position, so filter 2
        // over skills 2, 0, 2 lists rows 1 and 3. Records with skill -1 appear only under
        // AllOpponents, as the other filters are levels from 0.
        if (!gameMode || skillFilter == AllOpponents || skillFilter == record.Skill)
            Add(listing, static_cast<int>(i) + 1, record);
    }
    // This looks at the source, not the rows: a filter that matches nothing leaves it false.
    listing.sourceEmpty = source.empty();
    const int count = static_cast<int>(listing.rows.size());
    // With 20 rows the maximum and first row are both 7, and RowsFrom then returns rows 7 to 20,
    // so the list opens at its end.
    if (!listing.sourceEmpty && count > ScoreboardRowsWithoutScroll) {
        listing.scrollShown = true;
        listing.scrollMaximum = count - ScoreboardRowsWithoutScroll;
        listing.firstRow = count - ScoreboardRowsWithoutScroll;
    }
    // The wins in the title count filtered rows only, and a filter without matches also reads "No
    // Games Completed".
    if (!gameMode)
        listing.title = QV_TR("Scores", "Scores For Current Game");
    else if (count == 0)
        listing.title = QV_TR("Scores", "No Games Completed");
    else
        listing.title = Compose(QV_TR("Scores", "Games Won:  %1 %2,  Opponent %3"),
            { AsIs(player), AsIs(Counted(listing.playerWins)),
                AsIs(Counted(listing.opponentWins)) });
    return listing;
}

std::vector<ScoreboardRow> RowsFrom(const ScoreboardListing& listing, int first) {
    if (listing.sourceEmpty)
        return {};
    const int count = static_cast<int>(listing.rows.size());
    // A first of 0 becomes row 1. The inner max keeps the upper bound from falling below 1, which
    // std::clamp does not allow; with no rows, from is then 1 and the check below returns early.
    const int from = std::clamp(first, 1, std::max(count, 1));
    const int to = std::min(count, from + ScoreboardScrollPage);
    if (from > count)
        return {};
    return { listing.rows.begin() + (from - 1), listing.rows.begin() + to };
}

std::vector<SkillFilterOption> SkillFilterOptions() {
    std::vector<SkillFilterOption> options;
    // Levels are added in order from 0, so an option's index equals its filter except for the last
    // one.
    for (int level = 0; level < kSkillLevelCount; ++level)
        options.push_back({ SkillName(level), level });
    options.push_back({ QV_TR("Scores", "All Opponents"), AllOpponents });
    return options;
}

std::vector<ScoreboardCell> RowCells(const ScoreboardRow& row) {
    const ScoreRecord& r = row.record;
    // The order and x positions must match ScoreboardHeadings, or texts drift from their captions.
    // The empty second cell holds the place at DateColumn, so removing it would shift that index.
    return {
        { PadFormat(row.number, "####") + ".", 45, true },
        { "", 105, true },
        { row.won ? QV_TR("Scores", "Won") : QV_TR("Scores", "Lost"), 122, false },
        { SkillName(r.Skill), 176, false },
        { PadFormat(r.PlayerPoints, "#######0"), 270, true },
        { PadFormat(r.OpponentPoints, "#######0"), 330, true },
    };
}

std::vector<ScoreboardCell> ScoreboardHeadings(ScoreboardMode mode) {
    // Only the first caption depends on the mode; both modes share the same columns.
    return {
        { mode == ScoreboardMode::GameScores ? QV_TR("Scores", "Game") : QV_TR("Scores", "Round"),
            45, true },
        { QV_TR("Scores", "Date"), 105, true },
        { QV_TR("Scores", "Result"), 122, false },
        { QV_TR("Scores", "Skill"), 176, false },
        { QV_TR("Scores", "Player"), 270, true },
        { QV_TR("Scores", "Opponent"), 330, true },
    };
}

} // namespace quorvane
