#include "players/ScoreboardListing.h"

#include "core/Preferences.h"
#include "core/Utilities.h"

#include <algorithm>

namespace quorvane {

namespace {
// A count as the number-to-text conversion writes it: a leading space for a sign.
std::string Counted(int value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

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
        if (!gameMode || skillFilter == AllOpponents || skillFilter == record.Skill)
            Add(listing, static_cast<int>(i) + 1, record);
    }
    listing.sourceEmpty = source.empty();
    const int count = static_cast<int>(listing.rows.size());
    if (!listing.sourceEmpty && count > ScoreboardRowsWithoutScroll) {
        listing.scrollShown = true;
        listing.scrollMaximum = count - ScoreboardRowsWithoutScroll;
        listing.firstRow = count - ScoreboardRowsWithoutScroll;
    }
    if (!gameMode)
        listing.title = "Scores For Current Game";
    else if (count == 0)
        listing.title = "No Games Completed";
    else
        listing.title = "Games Won:  " + player + " " + Counted(listing.playerWins) + ",  Opponent "
            + Counted(listing.opponentWins);
    return listing;
}

std::vector<ScoreboardRow> RowsFrom(const ScoreboardListing& listing, int first) {
    if (listing.sourceEmpty)
        return {};
    const int count = static_cast<int>(listing.rows.size());
    const int from = std::clamp(first, 1, std::max(count, 1));
    const int to = std::min(count, from + ScoreboardScrollPage);
    if (from > count)
        return {};
    return { listing.rows.begin() + (from - 1), listing.rows.begin() + to };
}

std::vector<SkillFilterOption> SkillFilterOptions() {
    std::vector<SkillFilterOption> options;
    for (int level = 0; level < kSkillLevelCount; ++level)
        options.push_back({ SkillName(level), level });
    options.push_back({ "All Opponents", AllOpponents });
    return options;
}

std::vector<ScoreboardCell> RowCells(const ScoreboardRow& row) {
    const ScoreRecord& r = row.record;
    return {
        { PadFormat(row.number, "####") + ".", 45, true },
        { "", 105, true },
        { row.won ? "Won" : "Lost", 122, false },
        { SkillName(r.Skill), 176, false },
        { PadFormat(r.PlayerPoints, "#######0"), 270, true },
        { PadFormat(r.OpponentPoints, "#######0"), 330, true },
    };
}

std::vector<ScoreboardCell> ScoreboardHeadings(ScoreboardMode mode) {
    return {
        { mode == ScoreboardMode::GameScores ? "Game" : "Round", 45, true },
        { "Date", 105, true },
        { "Result", 122, false },
        { "Skill", 176, false },
        { "Player", 270, true },
        { "Opponent", 330, true },
    };
}

} // namespace quorvane
