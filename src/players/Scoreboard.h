// The current player's scoreboard: opening and loading his file (and with it the game in
// progress), saving it, the start-up choice of player, Change Players, removing a player and the
// Save and Reset Scoreboard commands.
#pragma once

#include "core/ScoreRecord.h"

#include <string>

namespace quorvane {

struct GameContext;
struct GameState;
struct PlayerProfile;
struct Scoreboard;

enum class PlayerOutcome {
    Opened, // the scoreboard is loaded
    Reset, // the file was corrupt and the player chose to start it afresh
    ExitRequested, // the file was corrupt and the player chose to leave: shut down, no save
                   // question
    Cancelled, // no player was chosen, or the old one's scoreboard could not be saved
    Refused, // busy: only the bell
};

// Writes the fresh file (the separator alone) for the name, replacing any file of that name.
bool CreateScoreboard(const PlayerProfile& profile, const std::string& name);
// Who empties the scoreboard: opening a player or a corrupt file refreshes the scores at once;
// the Reset Scoreboard command refreshes them itself once the sheet is drawn again.
enum class ScoreboardReset : int { RefreshScores = 1, ByResetCommand = 4 };

// An empty scoreboard in memory.
void ResetScoreboardState(GameContext& ctx, PlayerProfile& profile, ScoreboardReset mode);
// Makes CurrentPlayer's scoreboard the current one: reset, a fresh file when his is missing or
// empty, load, and LastPlayer remembered when AutoResume is on.
PlayerOutcome OpenPlayer(GameContext& ctx, PlayerProfile& profile);
// Reads CurrentPlayer's file into the game list, the rounds table and the game in progress.
// A corrupt file asks whether to reset it or to leave the program; a file that cannot be read at
// all is reported and kept, and the game goes on with an empty scoreboard.
PlayerOutcome LoadScoreboard(GameContext& ctx, PlayerProfile& profile);
// Writes CurrentPlayer's file from the game list and the rounds table; false when it could not
// be written, the old file then being kept whole. Nothing is written while the AutoPlayer plays,
// nor over a file that could not be read.
[[nodiscard]] bool SaveScoreboard(GameContext& ctx, PlayerProfile& profile);
// SaveScoreboard, telling the player "The scoreboard for <name> could not be saved." when it
// fails; false then.
bool SaveScoreboardOrReport(GameContext& ctx, PlayerProfile& profile);
bool HasUnsavedChanges(const GameState& state, const Scoreboard& board);

// Asks "Save updated scoreboard for <name>?" under the title when there are unsaved changes and
// saves on Yes. False when the save was asked for and failed (the player has been told): the
// caller must not go on to anything that drops the scoreboard in memory.
bool OfferScoreboardSave(GameContext& ctx, PlayerProfile& profile, const std::string& title);

PlayerOutcome ChoosePlayerAtStart(GameContext& ctx, PlayerProfile& profile);
// The Change Players command. The caller goes on to the idle table or the first deal.
PlayerOutcome ChangePlayer(GameContext& ctx, PlayerProfile& profile);
// Removes the player's file and, except for "Player", his section of preferences.
void DeletePlayer(PlayerProfile& profile, const std::string& name);

void SaveScoreboardCommand(GameContext& ctx, PlayerProfile& profile);
void ResetScoreboardCommand(GameContext& ctx, PlayerProfile& profile);

// The AutoPlayer has stopped: the player comes back with his scoreboard as his file holds it,
// which discards everything the AutoPlayer recorded.
PlayerOutcome RestorePlayerAfterAutoPlay(
    GameContext& ctx, PlayerProfile& profile, const std::string& player);

// The game list file of the run: written afresh, appended to and removed at exit.
void RewriteGameListFile(const PlayerProfile& profile);
void AppendToGameListFile(const PlayerProfile& profile, const ScoreRecord& record);
void DeleteGameListFile(const PlayerProfile& profile);

} // namespace quorvane
