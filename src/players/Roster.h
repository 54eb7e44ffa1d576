// The players: their names, the scoreboard file each name stands for, the roster of those files
// in the per-user data folder, and the checks a new name must pass.
#pragma once

#include "core/Translatable.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct PlayerProfile;

inline constexpr int MaxPlayers = 12;
inline constexpr std::size_t MaxPlayerNameLength = 8;
inline constexpr const char* DefaultPlayer = "Player";
inline constexpr const char* ScoreboardExtension = ".scb";

// QUORVANE_DATA_DIR when set, else the XDG data folder (XDG_DATA_HOME or ~/.local/share)
// + "/Quorvane".
std::string UserDataFolder();

// The folders of a normal run: the program's data, the per-user data folder with the game list
// file in it, and the program's Music folder standing in for the system folder where the default
// music piece is looked for.
void UseStandardFolders(PlayerProfile& profile, const std::string& programFolder);

// A name becomes a file name, so only 1 to 8 ASCII letters and digits are accepted: no name can
// then reach another folder, hide a file or carry a separator.
bool IsValidPlayerName(const std::string& name);
// The player's scoreboard file in the data folder, or nothing for a name that is not valid. Names
// are compared without regard to case: the file there whatever its case ("Alice.scb" for
// "alice"), else the name in small letters.
std::optional<std::string> ScoreboardPath(const PlayerProfile& profile, const std::string& name);
// "bob.scb" (and "BOB.scb") shows as "Bob".
std::string DisplayNameOf(const std::string& fileName);

// The display names of the scoreboard files of the data folder, in the order of their names
// without regard to case, each name once, at most 12.
std::vector<std::string> ListRoster(const PlayerProfile& profile);

// FolderNotWritable: the name passed, but no file could be made for it in the data folder.
enum class NewPlayerCheck {
    Accepted,
    TooLong,
    Invalid,
    Reserved,
    InUse,
    ListFull,
    FolderNotWritable
};
// Whether a name may be added: the roster full, more than 8 characters, not letters and digits
// only, a name the program keeps for itself ("Quorvane" and the AutoPlayer's skill levels, whose
// sections of the settings store a player's would overwrite; without regard to case), or a
// scoreboard of that name (without regard to case) already there.
NewPlayerCheck CheckNewPlayerName(const PlayerProfile& profile, const std::string& name);
// The title and text a refused name is told with (both empty for an accepted one); the data
// folder is named when it is the cause.
struct NewPlayerMessage {
    std::string title;
    std::string text;
};
NewPlayerMessage NewPlayerMessageOf(NewPlayerCheck check, const std::string& dataFolder = {});
// Why a Reserved name is refused.
inline constexpr const char* ReservedPlayerNameText = QV_TR(
    "Players", "That name is taken by Quorvane and its AutoPlayer.\nPlease choose another.");
// Creates the new player's scoreboard file, empty: it receives its first line when he is opened.
bool AddPlayer(const PlayerProfile& profile, const std::string& name);

} // namespace quorvane
