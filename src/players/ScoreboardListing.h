// What the Scoreboard window lists: the rows of the finished games (with the skill filter) or of
// the rounds of the game in progress, their totals and wins, the title, where the list starts and
// the scroll bar, and the texts of each column.
#pragma once

#include "core/ScoreRecord.h"
#include "ports/CommandWindows.h"

#include <string>
#include <vector>

namespace quorvane {

// The filter of all opponents; any other filter is a skill level.
inline constexpr int AllOpponents = -1;
// Rows that fit the list without the scroll bar; one page of the scroll bar is one more.
inline constexpr int ScoreboardRowsWithoutScroll = 13;
inline constexpr int ScoreboardScrollPage = 14;

struct ScoreboardRow {
    int number = 0; // the record's position in the whole list, from 1
    ScoreRecord record;
    bool won = false; // by the player; a tie is lost
};

struct ScoreboardListing {
    std::vector<ScoreboardRow> rows;
    long playerTotal = 0;
    long opponentTotal = 0;
    int playerWins = 0;
    int opponentWins = 0;
    // Nothing is drawn, not even the totals, when the list's source holds nothing at all.
    bool sourceEmpty = true;
    std::string title;
    bool scrollShown = false;
    int scrollMaximum = 1; // the scroll bar runs from 1
    int firstRow = 1; // the row drawn at the top, from 1: the newest rows are in view
};

// The rows of the games (game scores, filtered by the skill or AllOpponents) or of the rounds.
ScoreboardListing ListScores(ScoreboardMode mode, const std::vector<ScoreRecord>& games,
    const std::vector<ScoreRecord>& rounds, int skillFilter, const std::string& player);

// The rows drawn from row `first` on, as far as they exist.
std::vector<ScoreboardRow> RowsFrom(const ScoreboardListing& listing, int first);

// The captions of the filter's options in their order, the levels first and "All Opponents"
// last, with the filter each stands for.
struct SkillFilterOption {
    std::string caption;
    int filter = AllOpponents;
};
std::vector<SkillFilterOption> SkillFilterOptions();

// One text of a row or of the headings, with the pixel its right edge (right-aligned) or left
// edge sits at, before the font scale.
struct ScoreboardCell {
    std::string text;
    int x = 0;
    bool alignRight = true;
};
// The columns of a row; the date is left for the window to write in the locale's short form at
// the date column (its index is DateColumn).
inline constexpr int DateColumn = 1;
std::vector<ScoreboardCell> RowCells(const ScoreboardRow& row);
std::vector<ScoreboardCell> ScoreboardHeadings(ScoreboardMode mode);

} // namespace quorvane
