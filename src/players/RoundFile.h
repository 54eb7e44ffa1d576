// The round in progress kept on the disk: `<name>.round` beside the player's scoreboard, a
// versioned text file (docs/round-format.md) that holds every card's place with its origin digit,
// the turn and its phase, what was taken this turn, the snapshot Undo goes back to, the round's
// scores, the finished rounds of its game and the rules it is played by. The reader accepts only
// a whole file of this version whose cards are each in exactly one place, and with them the
// snapshot Undo would restore.
#pragma once

#include "core/Preferences.h"
#include "core/ScoreRecord.h"
#include "game/GameState.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct PlayerProfile;

inline constexpr const char* RoundExtension = ".round";
inline constexpr int RoundFormatVersion = 1;
// A kept round is a few kilobytes; anything much larger is not one.
inline constexpr std::size_t MaxRoundBytes = 64 * 1024;

struct KeptRound {
    std::string player; // the display name the round was kept for
    Rules rules;
    // The cards and the counters of the round and its game; Snapshots.player is kept only when
    // the user acted this turn (Undo reads it then and only then), Snapshots.opponent never.
    GameState state;
    bool cutDone = false;
    std::vector<ScoreRecord> finished; // the finished rounds of the game, oldest first
};

std::string FormatRound(const KeptRound& round);

struct RoundReading {
    std::optional<KeptRound> round;
    std::string fault; // why the text is no kept round, when it is not
};
RoundReading ParseRound(const std::string& text);

// Whether every card of the deck lies in exactly one of the live places: the stock from
// StockNext on, the pile up to DiscardCount, the hands' cards and the melds' cards.
bool EveryCardOnce(const GameState& state);

// The player's round file in the data folder, or nothing for a name that is not valid.
std::optional<std::string> RoundPath(const PlayerProfile& profile, const std::string& name);
// Writes the file whole or not at all (the scoreboard's save); false when it could not be.
bool WriteRoundFile(const std::string& path, const KeptRound& round);
// Moves a file that cannot be restored aside, to "<path>.bad" or the first free
// "<path>.<n>.bad", so a later bad file never replaces an earlier one; false when it stays.
bool SetRoundFileAside(const std::string& path);

} // namespace quorvane
