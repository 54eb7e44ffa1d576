/*
 * Leads from a player's name to his scoreboard file and back. The files of the data folder are the
 * roster themselves: no list is stored, and the folder is read again when the roster is asked for.
 * Spellings are compared through the small-letter key that PlayerKeyOf makes from a file name. A
 * new name passes CheckNewPlayerName, which rests on the roster and the path lookup, before
 * AddPlayer creates its file.
 */
#include "players/Roster.h"

#include "core/FileReading.h"
#include "core/Utilities.h"
#include "prefs/PlayerProfile.h"
#include "prefs/SettingsKeys.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace quorvane {

namespace fs = std::filesystem;

namespace {
bool IsAsciiLetterOrDigit(char c) {
    // The ranges are spelt out because std::isalnum follows the locale and could let other letters
    // through.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string Lower(std::string text) {
    // std::tolower is undefined for a negative char, hence the step through unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

constexpr const char* Extension = ScoreboardExtension;

// The player a scoreboard file is for, in the one spelling every name is compared in, or nothing
// for a file no player could have (put there by hand): "ALICE.SCB" and "alice.scb" are both
// "alice".
std::optional<std::string> PlayerKeyOf(const std::string& fileName) {
    const std::string lower = Lower(fileName);
    const std::size_t extension = std::char_traits<char>::length(Extension);
    // A file name no longer than the extension has no player in it; testing this first also keeps
    // the subtraction from wrapping below zero.
    if (lower.size() <= extension
        || lower.compare(lower.size() - extension, extension, Extension) != 0)
        return std::nullopt;
    std::string key = lower.substr(0, lower.size() - extension);
    if (!IsValidPlayerName(key))
        return std::nullopt;
    return key;
}
} // namespace

std::string UserDataFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* overridden = std::getenv("QUORVANE_DATA_DIR"); overridden && *overridden)
        return overridden;
    std::string base;
    // Only an absolute XDG_DATA_HOME is taken; a relative one falls through to HOME. With neither
    // of them the base stays empty.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = JoinPath(JoinPath(home, ".local"), "share");
    return JoinPath(base, "Quorvane");
}

void UseStandardFolders(PlayerProfile& profile, const std::string& programFolder) {
    profile.ProgramFolder = programFolder;
    profile.DataFolder = UserDataFolder();
    profile.GameListFile = JoinPath(profile.DataFolder, "quorvane.tmp");
    profile.WindowsFolder = JoinPath(programFolder, "Music");
}

bool IsValidPlayerName(const std::string& name) {
    return !name.empty() && name.size() <= MaxPlayerNameLength
        && std::all_of(name.begin(), name.end(), IsAsciiLetterOrDigit);
}

std::optional<std::string> ScoreboardPath(const PlayerProfile& profile, const std::string& name) {
    if (!IsValidPlayerName(name))
        return std::nullopt;
    const std::string key = Lower(name);
    const std::string ours = JoinPath(profile.DataFolder, key + Extension);
    std::error_code error;
    // symlink_status looks at the name and not at a link's target, so a link that leads nowhere
    // still counts as there. The small-letter file wins over other spellings, and the folder is
    // not searched.
    if (fs::exists(fs::symlink_status(ours, error)))
        return ours;
    // A file copied from a system whose names ignore case, or made by hand, may have capitals:
    // it is the player's file, read and saved where it is, never beside a second one.
    std::vector<std::string> spelt;
    // An empty data folder stands for the current one. With the error argument a folder that
    // cannot be opened ends the loop instead of throwing, and the answer is then the small-letter
    // path.
    fs::directory_iterator it(profile.DataFolder.empty() ? "." : profile.DataFolder, error);
    for (; !error && it != fs::directory_iterator {}; it.increment(error)) {
        const std::string file = it->path().filename().string();
        if (PlayerKeyOf(file) == key)
            spelt.push_back(file);
    }
    if (spelt.empty())
        return ours;
    // A directory is listed in no fixed order, so sorting makes the choice among several spellings
    // the same each time. Capitals sort first: ALICE.scb is taken before Alice.scb.
    std::sort(spelt.begin(), spelt.end());
    return JoinPath(profile.DataFolder, spelt.front());
}

std::string DisplayNameOf(const std::string& fileName) {
    // Cuts four characters, the length of the extension, without looking at them; a file name of
    // four or fewer gives an empty text.
    std::string name
        = Lower(fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string());
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::vector<std::string> ListRoster(const PlayerProfile& profile) {
    std::vector<std::string> files;
    std::error_code error;
    fs::directory_iterator it(profile.DataFolder.empty() ? "." : profile.DataFolder, error);
    for (; !error && it != fs::directory_iterator {}; it.increment(error)) {
        const std::string file = it->path().filename().string();
        const auto key = PlayerKeyOf(file);
        // An error from this test drops only the one entry, since the increment that follows sets
        // the error code anew before the loop looks at it.
        if (!key || !it->is_regular_file(error))
            continue;
        // Built from the key and not from the name on disk, so that Bob.scb and BOB.scb both
        // become bob.scb and can be merged below.
        files.push_back(*key + Extension);
    }
    // One player for the files of one name in several spellings.
    std::sort(files.begin(), files.end());
    // std::unique drops only equal neighbours and so needs the sorted order.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    // Cut after sorting and merging, so the players kept are the first twelve by name, whatever
    // the order of the folder.
    if (files.size() > static_cast<std::size_t>(MaxPlayers))
        files.resize(MaxPlayers);
    std::vector<std::string> names;
    for (const auto& file : files)
        names.push_back(DisplayNameOf(file));
    return names;
}

NewPlayerCheck CheckNewPlayerName(const PlayerProfile& profile, const std::string& name) {
    if (ListRoster(profile).size() >= static_cast<std::size_t>(MaxPlayers))
        return NewPlayerCheck::ListFull;
    // Tested before the path lookup, which gives nothing for a long name as well and would turn
    // the answer into Invalid.
    if (name.size() > MaxPlayerNameLength)
        return NewPlayerCheck::TooLong;
    const auto path = ScoreboardPath(profile, name);
    if (!path)
        return NewPlayerCheck::Invalid;
    if (IsReservedSectionName(name))
        return NewPlayerCheck::Reserved;
    std::error_code error;
    if (fs::exists(fs::symlink_status(*path, error)))
        return NewPlayerCheck::InUse;
    return NewPlayerCheck::Accepted;
}

NewPlayerMessage NewPlayerMessageOf(NewPlayerCheck check, const std::string& dataFolder) {
    const NewPlayerMessage invalid { QV_TR("Players", "Invalid Player Name"),
        QV_TR("Players", "Please use letters and numbers only (no spaces)") };
    switch (check) {
    case NewPlayerCheck::Accepted:
        return {};
    case NewPlayerCheck::TooLong:
        return { "Quorvane", QV_TR("Players", "Too many characters, name ignored") };
    case NewPlayerCheck::InUse:
        return { "Quorvane", QV_TR("Players", "Name already in use") };
    case NewPlayerCheck::ListFull:
        return { QV_TR("Players", "Player List Full"),
            QV_TR("Players", "Remove a player before adding another.") };
    case NewPlayerCheck::Reserved:
        return { QV_TR("Players", "Invalid Player Name"), ReservedPlayerNameText };
    case NewPlayerCheck::Invalid:
        return invalid;
    case NewPlayerCheck::FolderNotWritable:
        return { "Quorvane",
            Compose(QV_TR("Players",
                        "The folder %1 cannot be written, so no scoreboard can be made for a new "
                        "player.\nThe game goes on with the players there are, but new scores "
                        "cannot be saved."),
                { dataFolder.empty() ? TextArg(QV_TR("Players", "of the scoreboards"))
                                     : AsIs(dataFolder) }) };
    }
    // Only a value that is none of the enumerators gets here.
    return invalid;
}

bool AddPlayer(const PlayerProfile& profile, const std::string& name) {
    // The path is dereferenced below without a test, which holds because an accepted name has one.
    if (CheckNewPlayerName(profile, name) != NewPlayerCheck::Accepted)
        return false;
    std::error_code error;
    fs::create_directories(profile.DataFolder, error);
    // Never through a link left at the name.
    return CreateNewFile(*ScoreboardPath(profile, name));
}

} // namespace quorvane
