// The League Table and the Hall Of Fame: every player's finished games read from the scoreboard
// files of the roster, the players ranked by their average, the eight records over all games,
// the texts and places of both windows, and the save question asked before they open.
#pragma once

#include "core/ScoreRecord.h"

#include <array>
#include <string>
#include <vector>

namespace quorvane {

struct GameContext;
struct PlayerProfile;

struct PlayerGames {
    std::string name; // display name
    std::vector<ScoreRecord> games;
};

// The games section of each scoreboard file of the roster, in roster order. A file that cannot
// be read, or that is not a scoreboard, gives its player no games.
std::vector<PlayerGames> ReadRosterGames(const PlayerProfile& profile);

struct LeagueLine {
    int rank = 0; // from 1
    std::string name;
    int won = 0;
    int lost = 0; // ties included
    long pointsFor = 0;
    long pointsAgainst = 0;
    int average = 0; // points for per game, halves to even; 0 without games
};

// The players' lines, highest average first. Of equal averages the roster position that is
// greater as text comes first (9 before 12, 12 before 1).
std::vector<LeagueLine> RankLeague(const std::vector<PlayerGames>& players);
// The rank of the player's line, or 0 when he has none.
int RankOf(const std::vector<LeagueLine>& league, const std::string& player);

// A text of the league table and where it sits: its right edge, or its left edge for the names,
// in pixels before the font scale.
struct LeagueCell {
    std::string text;
    int x = 0;
    bool alignRight = true;
};
std::vector<LeagueCell> LeagueHeadings();
std::vector<LeagueCell> LeagueCells(const LeagueLine& line);
// The name starts this far after the end of the rank.
inline constexpr int LeagueNameGap = 5;

enum class HallRecordKind : int {
    HighestPlayerScore,
    LowestPlayerScore,
    WidestWinningMargin,
    NarrowestWinningMargin,
    HighestOpponentScore,
    LowestOpponentScore,
    WidestLosingMargin,
    NarrowestLosingMargin,
};
inline constexpr int HallRecordCount = 8;

struct HallRecord {
    std::string label;
    bool set = false;
    std::string holder;
    int value = 0;
    int game = 0; // the game's position in the holder's file, from 1
};
// The eight records in the order of HallRecordKind: the player's four (left column) and the
// opponent's four (right column). A record changes only on a strictly better value; a tied game
// counts in neither margin.
std::array<HallRecord, HallRecordCount> HallOfFame(const std::vector<PlayerGames>& players);
// " <none>" for a record not set, else " " + holder + " (" + game + ")", spaces to 18
// characters and the value in four.
std::string HallRecordText(const HallRecord& record);

// Before the windows read the files: "Save updated scoreboard for <player> first?" with Yes, No
// and Cancel when a game finished since the last save; Yes saves. The window opens whatever the
// answer. The title is "Quorvane " + the window's name.
void OfferSaveBeforeComparing(
    GameContext& ctx, PlayerProfile& profile, const std::string& windowName);

} // namespace quorvane
