// The scoreboard file and the game list file: lines of numbers in print zones of 14 columns with
// CR LF ends, read in the four-value and the older two-value layout, written whole and safely.
#pragma once

#include "core/Cards.h"
#include "core/FileReading.h"
#include "core/ScoreRecord.h"
#include "core/Utilities.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

enum class ScoreboardFormat { FourValues, TwoValues };

struct ScoreboardContents {
    ScoreboardFormat format = ScoreboardFormat::FourValues;
    std::vector<ScoreRecord> games;
    // From the separator: the side that starts the odd-numbered rounds of the game in progress.
    SideCode gameStarter = SideCode::Player;
    std::vector<ScoreRecord> rounds;
};

// A first line with exactly one comma marks the two-value layout.
ScoreboardFormat DetectFormat(const std::string& text);
// Reads a whole scoreboard file, a UTF-8 byte-order mark before it ignored; nothing when a value is
// not a number or lies outside its field's range (a skill beyond the levels, a day before the first
// or, for a round, beyond 16 bits), or the last record is cut short. Records of the two-value
// layout get Skill -1 and Day 0.
std::optional<ScoreboardContents> ParseScoreboard(const std::string& text);
// Reads a game list file (four values a record, no separator), with the ranges of the games.
std::optional<std::vector<ScoreRecord>> ParseGameList(const std::string& text);

// One record in the print-zone layout, with its CR LF.
std::string FormatRecordLine(const ScoreRecord& record);
// The separator -1, -1, -1, S with S -1 when the player starts the odd rounds, -2 otherwise.
std::string FormatSeparatorLine(SideCode gameStarter);
// A whole file in the four-value layout.
std::string FormatScoreboard(const std::vector<ScoreRecord>& games, SideCode gameStarter,
    const std::vector<ScoreRecord>& rounds);

// The largest scoreboard file read: some 170,000 games at 48 bytes a line, far more than a
// lifetime of play. A larger file is refused as corrupt without being read.
inline constexpr std::size_t MaxScoreboardBytes = std::size_t { 8 } << 20;

// Removes the new files ("<name><extension>.new") that interrupted saves left in the folder.
// Only at start-up, when no save of this program can be under way.
void RemoveStaleSaves(const std::string& folder, const std::string& extension);

} // namespace quorvane
