#include "players/Roster.h"

#include "core/FileReading.h"
#include "core/Utilities.h"
#include "game/PlayerProfile.h"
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
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

constexpr const char* Extension = ScoreboardExtension;
} // namespace

std::string UserDataFolder() {
    if (const char* overridden = std::getenv("QUORVANE_DATA_DIR"); overridden && *overridden)
        return overridden;
    std::string base;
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
    return JoinPath(profile.DataFolder, Lower(name) + Extension);
}

std::string DisplayNameOf(const std::string& fileName) {
    std::string name
        = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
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
        if (file.size() <= 4 || file.compare(file.size() - 4, 4, Extension) != 0)
            continue;
        // A file whose name no player could have (put there by hand) is not a player.
        if (!IsValidPlayerName(file.substr(0, file.size() - 4)) || !it->is_regular_file(error))
            continue;
        files.push_back(file);
    }
    std::sort(files.begin(), files.end());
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

NewPlayerMessage NewPlayerMessageOf(NewPlayerCheck check) {
    const NewPlayerMessage invalid { "Invalid Player Name",
        "Please use letters and numbers only (no spaces)" };
    switch (check) {
    case NewPlayerCheck::Accepted:
        return {};
    case NewPlayerCheck::TooLong:
        return { "Quorvane", "Too many characters, name ignored" };
    case NewPlayerCheck::InUse:
        return { "Quorvane", "Name already in use" };
    case NewPlayerCheck::ListFull:
        return { "Player List Full", "Remove a player before adding another." };
    case NewPlayerCheck::Reserved:
        return { "Invalid Player Name", ReservedPlayerNameText };
    case NewPlayerCheck::Invalid:
        return invalid;
    }
    return invalid;
}

bool AddPlayer(const PlayerProfile& profile, const std::string& name) {
    if (CheckNewPlayerName(profile, name) != NewPlayerCheck::Accepted)
        return false;
    std::error_code error;
    fs::create_directories(profile.DataFolder, error);
    // Never through a link left at the name.
    return CreateNewFile(*ScoreboardPath(profile, name));
}

} // namespace quorvane
